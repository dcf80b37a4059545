#pragma once

// The pool kits' shared sample: a spawner that makes a pool of its cube template under itself, warms it to 10 and
// takes an item every frame in which the primary pointer is down; the items give themselves back after 5 s.

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/task.h"
#include "engine/platform/input.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "kit/pools/pool_interfaces.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>

namespace GameKit::PoolSample {

/// A random point inside the unit sphere.
glm::vec3 InsideUnitSphere();

/// A pooled item that logs its callbacks and gives itself back 5 s after each activation.
template <class Element>
class ItemSpawnElmT : public Element, public Orvak::Kit::GamePool::IPoolCallbackReceiver {
public:
    void OnItemProvied() override { Engine::Log::Info("Item Provided"); }
    void OnItemReturned() override { Engine::Log::Info("Item OnItemReturned"); }

protected:
    void OnEnable() override {
        _wait = Engine::CancellationSource();
        ReleaseLater(_wait.Token()).Forget();
    }
    void OnDisable() override { _wait.Cancel(); }

private:
    Engine::Task<> ReleaseLater(Engine::CancellationToken token) {
        co_await Engine::Delay(5, token);
        this->ReleaseMe();
    }
    Engine::CancellationSource _wait;
};

template <class Pool, class Elm>
class ItemSpawnSampleT : public Engine::Component {
public:
    /// The template of the items: builds one under a parent (set as data).
    std::function<Elm&(Engine::GameObject& parent)> cubePrefab;

    /// Every item goes back to the pool.
    void ReturnAll() {
        if (_pool) _pool->ReleaseAll();
    }
    /// Ends the pool: every item it made is destroyed.
    void Dispose() {
        if (!_pool) return;
        if constexpr (requires(Pool& p) { p.Dispose(); })
            _pool->Dispose();
        else
            _pool->Clear();
    }
    Pool* GetPool() const { return _pool.get(); }

protected:
    void Start() override {
        _pool = std::make_unique<Pool>(cubePrefab, &this->GetGameObject());
        _pool->Wramup(10);
    }
    void Update() override {
        if (!_pool || Engine::Input::TouchCount() == 0) return;
        Elm* item = _pool->Get();
        if (!item) return;
        item->GetGameObject().SetActive(true);
        auto& transform = item->GetGameObject().GetTransform();
        transform.SetLocalPosition(glm::vec3(0, 10, 0) + InsideUnitSphere() * 5.f);
        transform.SetLocalEulerAngles(InsideUnitSphere() * 360.f);
    }

private:
    std::unique_ptr<Pool> _pool;
};

}  // namespace GameKit::PoolSample
