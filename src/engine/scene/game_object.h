#pragma once

#include "engine/core/life.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Scene;

/// A node of a scene: a name, a tag, a layer, a transform, components and children, all owned. Activity is
/// inherited: an object is active in the hierarchy when it and all its ancestors are active.
class GameObject final : public Lifetime {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Scene& GetScene() const { return *_scene; }

    GameObject* Parent() const { return _parent; }
    std::span<const std::unique_ptr<GameObject>> Children() const { return _children; }
    std::size_t ChildCount() const { return _children.size(); }
    /// Makes room for `count` children, so that parenting that many later takes nothing from the heap.
    void ReserveChildren(std::size_t count) { _children.reserve(count); }
    GameObject& Child(std::size_t index) const { return *_children[index]; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(1u << 30)); }

    /// A new child, active unless its parent is not. Build trees under an inactive parent and activate the root
    /// once every reference is wired: Awake and OnEnable run at the first activation.
    GameObject& CreateChild(std::string name);
    /// Moves this object under `parent` (nullptr: a root of its scene). With `worldPositionStays` the world pose is
    /// kept; otherwise the local one.
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    /// Finds a descendant by a path of names separated by '/'.
    GameObject* Find(std::string_view path) const;

    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyed) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : _children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyed) out.push_back(t);
        for (auto& child : _children) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->_parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    bool IsDestroyRequested() const { return _destroyRequested; }

private:
    friend class Scene;
    friend class Component;
    friend class ComponentHooks;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    void Attach(std::unique_ptr<Component> component);
    void UpdateActivity(bool parentActive);
    void ActivateComponents();
    void DeactivateComponents();
    void Invalidate();

    Scene* _scene;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyRequested = false;
    GameObject* _parent = nullptr;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
};

/// Destroys an object (with its children and components) or a component at the end of the step. Idempotent.
void Destroy(GameObject* object);
void Destroy(Component* component);

}  // namespace Engine
