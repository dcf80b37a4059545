#pragma once

// The base kit's older pool, kept for its own sample. It is the game's pool (Orvak::Kit::GamePool) under its old
// names, with two differences: a pool may be made without a container (it then makes one at the root of the
// active scene), and a pool is ended by Dispose, which logs "Dispose Pool" and destroys every item it made.

#include "kit/pools/single_pool.h"

namespace GameKit::GPool {

using Orvak::Kit::GamePool::IPoolCallbackReceiver;
using Orvak::Kit::GamePool::IPoolElement;
using Orvak::Kit::GamePool::IPoolHolder;

/// An object at the root of the active scene, for pools made without a container; none without a scene.
Engine::GameObject* DefaultContainer();

template <class T>
class SinglePool : public Orvak::Kit::GamePool::SinglePool<T> {
    using Base = Orvak::Kit::GamePool::SinglePool<T>;

public:
    explicit SinglePool(typename Base::Template poolItem, Engine::GameObject* unuseContainer = nullptr)
        : Base(std::move(poolItem), unuseContainer ? unuseContainer : DefaultContainer()) {}

    virtual void Dispose() {
        Engine::Log::Info("Dispose Pool");
        this->Clear();
    }
};

/// A pooled component that knows its holder and gives itself back without knowing its pool.
class MonoPoolElement : public Orvak::Kit::GamePool::MonoPoolElement {};

}  // namespace GameKit::GPool
