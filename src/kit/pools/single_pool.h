/*
 * Builds a pool of one kind of component on top of PoolProviderT, which keeps the bookkeeping
 * while this class supplies the creating, taking, returning and destroying steps as callbacks. The
 * provider is made on first use and dropped by Clear. Items that are pool elements learn their
 * holder when created, so a MonoPoolElement's ReleaseMe travels through ReleaseIPoolElement back
 * to the same pool. Taking an item does not activate its object; the caller does that.
 */
#pragma once

#include "engine/scene/game_object.h"
#include "kit/pools/pool_interfaces.h"
#include "kit/pools/pool_provider.h"

#include <functional>
#include <memory>

namespace Orvak::Kit::GamePool {

/// A pool of instances of one template. A template is a function that builds the object tree under a parent
/// and answers its component T. Free items wait inactive under the container.
template <class T>
class SinglePool : public IPoolHolder {
public:
    using Template = std::function<T&(Engine::GameObject& parent)>;

    SinglePool(Template poolItem, Engine::GameObject* unuseContainer)
        : _poolItem(std::move(poolItem)), _unuseContainer(unuseContainer) {}
    ~SinglePool() override = default;

    PoolProviderT<T>& Pool() {
        if (!_pool) CreatePool();
        return *_pool;
    }
    // Each warmed item also passes through the release step, so a receiver gets OnItemReturned
    // before its first OnItemProvied.
    void Wramup(int amount) { Pool().WarmUp(amount); }
    T* Get() { return Pool().Get(); }
    void Release(T* item) { Pool().Release(item); }
    void ReleaseAll() { Pool().ReleaseAll(); }
    template <class F>
    void ForEachItem(F&& f) {
        // Does not create the provider: with none there is nothing to visit.
        if (_pool) _pool->ForEachItem(std::forward<F>(f));
    }
    /// Destroys every item ever made, handed out or not; the next use starts afresh.
    void Clear() {
        if (!_pool) return;
        _pool->Clear();
        _pool.reset();
    }

    bool ReleaseIPoolElement(IPoolElement& poolElement) override {
        T* item = dynamic_cast<T*>(&poolElement);
        if (!item) return false;
        // Another pool's item can have the same type T. Releasing it here would track it as this
        // pool's, so membership is checked first.
        if (!Pool().Contains(item)) return false;
        Release(item);
        return true;
    }

protected:
    virtual void CreatePool() {
        // The callbacks capture this and call the virtual steps, so a derived class can change a
        // step without replacing the provider.
        _pool = std::make_unique<PoolProviderT<T>>(
            [this] { return CreatePooledItem(); }, [this](T& item) { OnTakeFromPool(item); },
            [this](T& item) { OnReturnedToPool(item); }, [](T& item) { OnDestroyPoolObject(item); });
    }
    virtual T* CreatePooledItem() {
        // Null makes the provider's WarmUp stop, and its Get log an error and return null.
        if (!_poolItem || !_unuseContainer) return nullptr;
        T& item = _poolItem(*_unuseContainer);
        if (auto* element = dynamic_cast<IPoolElement*>(&item)) element->SetHolder(this);
        return &item;
    }
    virtual void OnTakeFromPool(T& item) {
        if (auto* receiver = dynamic_cast<IPoolCallbackReceiver*>(&item)) receiver->OnItemProvied();
    }
    virtual void OnReturnedToPool(T& item) {
        // The receiver is told first, while its object has not yet been deactivated or moved by
        // this step.
        if (auto* receiver = dynamic_cast<IPoolCallbackReceiver*>(&item)) receiver->OnItemReturned();
        Engine::GameObject& object = item.GetGameObject();
        object.SetActive(false);
        if (_unuseContainer && object.Parent() != _unuseContainer) object.SetParent(_unuseContainer, true);
    }
    // Destroys the whole game object, not just the component T.
    static void OnDestroyPoolObject(T& item) { Engine::Destroy(&item.GetGameObject()); }

    Engine::GameObject* Container() const { return _unuseContainer; }

private:
    Template _poolItem;
    Engine::GameObject* _unuseContainer;
    std::unique_ptr<PoolProviderT<T>> _pool;
};

/// A pooled component that can give itself back without knowing its pool.
class MonoPoolElement : public Engine::Component, public IPoolElement {
public:
    void SetHolder(IPoolHolder* holder) override {
        // The first non-null holder stays for good; a null one is ignored and leaves the choice
        // open.
        if (_isHolderSetted) {
            Engine::Log::Warning("Holder is Setted. Can't replace");
            return;
        }
        if (!holder) return;
        _holder = holder;
        _isHolderSetted = true;
    }
    IPoolHolder* Holder() const { return _holder; }
    void ReleaseMe() {
        if (!_holder) {
            Engine::Log::Warning("Holder Is Null");
            Engine::Destroy(&GetGameObject());
            return;
        }
        // A holder that refuses the element leaves it without a pool, so its object is destroyed,
        // as when there is no holder.
        if (!_holder->ReleaseIPoolElement(*this)) Engine::Destroy(&GetGameObject());
    }

private:
    IPoolHolder* _holder = nullptr;
    bool _isHolderSetted = false;
};

}  // namespace Orvak::Kit::GamePool
