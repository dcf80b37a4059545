#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Engine {

/// The outcome of an operation that can fail without it being a bug: success, or a message that names what failed.
/// Returned, never thrown; the caller decides whether to log it.
class IoStatus final {
public:
    static IoStatus Ok() { return IoStatus(); }
    static IoStatus Fail(std::string message) {
        IoStatus status;
        status._error = std::move(message);
        status._ok = false;
        return status;
    }

    bool IsOk() const { return _ok; }
    explicit operator bool() const { return _ok; }
    /// Empty on success.
    const std::string& Error() const { return _error; }

private:
    IoStatus() = default;
    bool _ok = true;
    std::string _error;
};

/// A value, or the message of the failure that prevented it.
template <class T>
class IoResult final {
public:
    IoResult(T value) : _value(std::move(value)) {}
    IoResult(const IoStatus& failure) : _error(failure.Error()) {}
    static IoResult Fail(std::string message) { return IoResult(IoStatus::Fail(std::move(message))); }

    bool IsOk() const { return _value.has_value(); }
    explicit operator bool() const { return _value.has_value(); }
    const std::string& Error() const { return _error; }
    // The caller asks IsOk() first; on a failure these throw instead of reading an empty value.
    // NOLINTBEGIN(bugprone-unchecked-optional-access)
    T& Value() { return _value.value(); }
    const T& Value() const { return _value.value(); }
    T* operator->() { return &_value.value(); }
    const T* operator->() const { return &_value.value(); }
    T& operator*() { return _value.value(); }
    const T& operator*() const { return _value.value(); }
    // NOLINTEND(bugprone-unchecked-optional-access)

private:
    std::optional<T> _value;
    std::string _error;
};

}  // namespace Engine
