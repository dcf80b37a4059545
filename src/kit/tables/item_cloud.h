#pragma once

#include <string>

namespace GameKit {

/// A row of a remote table, known by its id.
class IItemCloud {
public:
    virtual ~IItemCloud() = default;
    /// The row's id; empty marks the row invalid.
    virtual const std::string& itemID() const = 0;
};

}  // namespace GameKit
