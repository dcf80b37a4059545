#pragma once

#include "engine/core/life.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace RhythmTile::Core {

namespace Detail {
/// The readable name of a type, for error messages.
std::string TypeName(const std::type_info& type);
}  // namespace Detail

/// A typed slot that refers to a scene component or to a shared object (a data asset) implementing T.
/// A component is referred to weakly: `Value()` is empty once it is destroyed. A shared object is held strongly
/// by a `Strong` reference (the installer's lists, like scene data, keep their assets) and weakly by a `Weak` one
/// (what modules keep of each other, so that two assets that know each other never keep each other alive).
template <class T>
class InterfaceReference final {
public:
    InterfaceReference() = default;

    /// A reference to a component (or any other Lifetime) that must implement T.
    template <class U>
        requires std::is_base_of_v<Engine::Lifetime, U>
    static InterfaceReference Of(U& object) {
        InterfaceReference r;
        r.Assign(&object, object.Life());
        return r;
    }
    /// A reference that keeps a shared object alive; empty for a null pointer.
    template <class U>
    static InterfaceReference Strong(const std::shared_ptr<U>& object) {
        InterfaceReference r;
        if (!object) return r;
        r.Assign(object.get(), nullptr);
        r._asset = object;
        r._keep = object;
        return r;
    }
    template <class U>
    static InterfaceReference Weak(const std::shared_ptr<U>& object) {
        InterfaceReference r = Strong(object);
        r._keep.reset();
        return r;
    }

    /// The object as T, or nullptr when none is set or it has been destroyed.
    T* Value() const {
        if (!_value) return nullptr;
        if (_life) return _life->alive ? _value : nullptr;
        return _asset.expired() ? nullptr : _value;
    }
    explicit operator bool() const { return Value() != nullptr; }
    T* operator->() const { return Value(); }

    /// The same object viewed as another interface (empty when it does not implement it); never strong.
    template <class V>
    InterfaceReference<V> As() const {
        InterfaceReference<V> r;
        T* value = Value();
        if (!value) return r;
        V* cast = dynamic_cast<V*>(value);
        if (!cast) return r;
        r._value = cast;
        r._life = _life;
        r._asset = _asset;
        return r;
    }
    /// A copy that does not keep a shared object alive.
    InterfaceReference WeakCopy() const {
        InterfaceReference r = *this;
        r._keep.reset();
        return r;
    }
    bool SameObject(const InterfaceReference& other) const { return Value() && Value() == other.Value(); }
    void Reset() { *this = InterfaceReference(); }

private:
    template <class V>
    friend class InterfaceReference;

    template <class U>
    void Assign(U* object, std::shared_ptr<Engine::LifeState> life) {
        T* value = nullptr;
        if constexpr (std::is_convertible_v<U*, T*>)
            value = object;
        else
            value = dynamic_cast<T*>(object);
        if (!value) throw std::logic_error("Assigned object must implement " + Detail::TypeName(typeid(T)));
        _value = value;
        _life = std::move(life);
    }

    T* _value = nullptr;
    std::shared_ptr<Engine::LifeState> _life;
    std::weak_ptr<void> _asset;
    std::shared_ptr<void> _keep;
};

}  // namespace RhythmTile::Core
