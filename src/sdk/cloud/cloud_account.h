#pragma once

#include "engine/core/task.h"

#include <string>

namespace Sdk {

/// The player's account with the document store: an anonymous sign-in that answers the account id. A failure ends
/// the task with StoreError.
class ICloudAccount {
public:
    virtual ~ICloudAccount() = default;
    virtual Engine::Task<std::string> SignIn() = 0;
};

}  // namespace Sdk
