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
    /// Once a sign-in has answered: whether it made a new account, none being kept on this device from before.
    virtual bool IsNewAccount() const = 0;
};

}  // namespace Sdk
