#pragma once

#include "engine/core/life.h"

#include <memory>

namespace Cadenzo {

/// A weak reference to a figure or a tile seen through its rules interface: empty once its object is destroyed.
template <class T>
class GameplayRef final {
public:
    GameplayRef() = default;
    GameplayRef(T* object) {
        if (object) {
            _object = object;
            _life = object->ObjectLife().Life();
        }
    }
    T* Get() const { return _life && _life->alive ? _object : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    /// Identity, alive or not.
    T* Raw() const { return _object; }
    bool operator==(const GameplayRef& other) const { return _object == other._object; }

private:
    T* _object = nullptr;
    std::shared_ptr<Engine::LifeState> _life;
};

}  // namespace Cadenzo
