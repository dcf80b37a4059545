#pragma once

#include <stdexcept>
#include <string>

namespace GameKit {

/// An operation on an object that has been disposed, or whose engine object was destroyed from outside.
class ObjectDisposedError final : public std::logic_error {
public:
    explicit ObjectDisposedError(std::string objectName)
        : std::logic_error("Cannot access a disposed object. Object name: '" + objectName + "'."),
          _objectName(std::move(objectName)) {}
    const std::string& ObjectName() const { return _objectName; }

private:
    std::string _objectName;
};

}  // namespace GameKit
