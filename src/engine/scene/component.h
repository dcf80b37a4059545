#pragma once

#include "engine/core/life.h"

namespace Engine {

class GameObject;
class Transform;
class Collider2D;

/// A behaviour attached to an object. Hooks, in order: Awake (at the object's first activation), OnEnable, Start
/// (once, before the first Update), Update and LateUpdate every step, OnDisable, OnDestroy. Tasks started by a
/// member coroutine end when the component is destroyed. An exception that escapes a hook is logged and the frame
/// goes on.
class Component : public Lifetime {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return _destroyRequested || !IsAlive(); }

    /// Lower runs earlier in each phase; ties run in the order the components were first enabled.
    virtual int ExecutionOrder() const { return 0; }

    // Trigger contacts of the 2D trigger world, delivered to the components of the collider's own object.
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class ComponentHooks;
    friend void Destroy(Component*);
    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _running = false;  ///< OnEnable has run without a matching OnDisable
    bool _destroyRequested = false;
    bool _destroyed = false;
    std::uint64_t _sequence = 0;
    int _order = 0;
};

}  // namespace Engine
