#pragma once

#include <optional>

namespace Cadenzo {

/// A value kept from use to use so that its buffers stay allocated. A use that begins while another is still on
/// (a service that logs from inside a send) gets a value of its own instead, so neither writes over the other.
template <typename T>
class KeptStorage final {
public:
    /// The kept value for the length of one use, or a fresh one when the kept value is taken.
    class Lease final {
    public:
        explicit Lease(KeptStorage& storage) {
            if (storage._inUse) {
                _value = &_own.emplace();
            } else {
                storage._inUse = true;
                _owner = &storage;
                _value = &storage._value;
            }
        }
        ~Lease() {
            if (_owner) _owner->_inUse = false;
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        T& operator*() const { return *_value; }
        T* operator->() const { return _value; }

    private:
        KeptStorage* _owner = nullptr;
        std::optional<T> _own;
        T* _value = nullptr;
    };

    Lease Take() { return Lease(*this); }

private:
    T _value{};
    bool _inUse = false;
};

}  // namespace Cadenzo
