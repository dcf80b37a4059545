#pragma once

// The base kit's older pool, kept for its own sample: the game's pool (Orvak::Kit::GamePool) with a disposable
// provider and pool, a pool that may have no container, and elements that know their holder both ways.

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "kit/pools/pool_interfaces.h"
#include "kit/pools/pool_provider.h"

#include <functional>
#include <memory>

namespace GameKit::GPool {

class IPoolElement;

class IPoolHolder {
public:
    virtual ~IPoolHolder() = default;
    virtual bool ReleaseIPoolElement(IPoolElement& poolElement) = 0;
};

class IPoolElement {
public:
    virtual ~IPoolElement() = default;
    virtual IPoolHolder* Holder() const = 0;
    virtual void SetHolder(IPoolHolder* holder) = 0;
    virtual void ReleaseMe() = 0;
};

using Orvak::Kit::GamePool::IPoolCallbackReceiver;

/// The game's provider, ended by Dispose (which destroys every item it made) instead of Clear.
template <class T>
class PoolProviderT final {
public:
    using Inner = Orvak::Kit::GamePool::PoolProviderT<T>;
    PoolProviderT(typename Inner::Create create, typename Inner::Action onGet, typename Inner::Action onRelease,
                  typename Inner::Action onDestroy)
        : _inner(std::move(create), std::move(onGet), std::move(onRelease), std::move(onDestroy)) {}
    ~PoolProviderT() { Dispose(); }

    int Count() const { return _inner.Count(); }
    void WarmUp(int capacity) { _inner.WarmUp(capacity); }
    T* Get() { return _inner.Get(); }
    bool Contains(T* item) const { return _inner.Contains(item); }
    void Release(T* item) { _inner.Release(item); }
    void ReleaseAll() { _inner.ReleaseAll(); }
    void Dispose() { _inner.Clear(); }

private:
    Inner _inner;
};

/// An object at the root of the active scene, for pools made without a container; none without a scene.
Engine::GameObject* DefaultContainer();

template <class T>
class SinglePool : public IPoolHolder {
public:
    using Template = std::function<T&(Engine::GameObject& parent)>;

    /// Without a container, the pool makes one at the root of the active scene on first use.
    explicit SinglePool(Template poolItem, Engine::GameObject* unuseContainer = nullptr)
        : _poolItem(std::move(poolItem)), _unuseContainer(unuseContainer) {}
    ~SinglePool() override = default;

    /// Logs "Dispose Pool", destroys every item the pool made and drops the provider.
    virtual void Dispose() {
        Engine::Log::Info("Dispose Pool");
        if (_pool) _pool->Dispose();
        _pool.reset();
    }

    PoolProviderT<T>& Pool() {
        if (!_pool) CreatePool();
        return *_pool;
    }
    void Wramup(int amount) { Pool().WarmUp(amount); }
    T* Get() { return Pool().Get(); }
    void Release(T* item) { Pool().Release(item); }
    void ReleaseAll() { Pool().ReleaseAll(); }

    bool ReleaseIPoolElement(IPoolElement& poolElement) override {
        T* item = dynamic_cast<T*>(&poolElement);
        if (!item || !Pool().Contains(item)) return false;
        Release(item);
        return true;
    }

protected:
    virtual void CreatePool() {
        _pool = std::make_unique<PoolProviderT<T>>(
            [this] { return CreatePooledItem(); }, [this](T& item) { OnTakeFromPool(item); },
            [this](T& item) { OnReturnedToPool(item); }, [](T& item) { Engine::Destroy(&item.GetGameObject()); });
    }
    virtual T* CreatePooledItem() {
        if (!_unuseContainer) _unuseContainer = DefaultContainer();
        if (!_poolItem || !_unuseContainer) return nullptr;
        T& item = _poolItem(*_unuseContainer);
        if (auto* element = dynamic_cast<IPoolElement*>(&item)) element->SetHolder(this);
        return &item;
    }
    virtual void OnTakeFromPool(T& item) {
        if (auto* receiver = dynamic_cast<IPoolCallbackReceiver*>(&item)) receiver->OnItemProvied();
    }
    virtual void OnReturnedToPool(T& item) {
        if (auto* receiver = dynamic_cast<IPoolCallbackReceiver*>(&item)) receiver->OnItemReturned();
        Engine::GameObject& object = item.GetGameObject();
        object.SetActive(false);
        if (_unuseContainer && object.Parent() != _unuseContainer) object.SetParent(_unuseContainer, true);
    }

private:
    Template _poolItem;
    Engine::GameObject* _unuseContainer;
    std::unique_ptr<PoolProviderT<T>> _pool;
};

class MonoPoolElement : public Engine::Component, public IPoolElement {
public:
    IPoolHolder* Holder() const override { return _holder; }
    void SetHolder(IPoolHolder* holder) override;
    void ReleaseMe() override;

private:
    IPoolHolder* _holder = nullptr;
    bool _isHolderSetted = false;
};

}  // namespace GameKit::GPool
