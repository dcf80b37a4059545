/*
 * Takes components through their hooks as objects are activated, moved and destroyed, and drives
 * the per-step passes over them. Activity flows down the object tree through UpdateActivity, which
 * calls ComponentHooks; that enters running components in the scene's sorted _running list and
 * queues their first Start. RunStarts, RunUpdates and RunLateUpdates then walk those lists.
 * Destroy merely marks and queues, and FlushDestroyed later runs the last hooks and frees the
 * memory. Hooks may add, disable or destroy things during a walk, so the loops that call them go
 * by index or over a moved-out list.
 */
#include "engine/scene/game_object.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace Engine {

/// Runs one hook of a component; an exception is logged and the caller goes on.
class ComponentHooks final {
public:
    // Awake, Start and the others set their flag before coming here, so a hook that throws counts
    // as having run and is not tried again.
    template <class F>
    static void Call(Component& c, const char* hook, F&& f) {
        try {
            f();
        } catch (const OperationCanceled&) {  // NOLINT(bugprone-empty-catch): cancellation is silent
        } catch (const std::exception& e) {
            Log::Error("{} of a component on '{}' failed: {}", hook, c.GetGameObject().Name(), e.what());
        } catch (...) {
            Log::Error("{} of a component on '{}' failed", hook, c.GetGameObject().Name());
        }
    }
    static void Awake(Component& c) {
        if (c._awoken) return;
        c._awoken = true;
        Call(c, "Awake", [&] { c.Awake(); });
    }
    // Registers before OnEnable, so a hook that disables its own component finds an entry to
    // remove. Start is queued at each enabling until it has run; the flag check in Start makes
    // duplicate entries harmless.
    static void Enable(Component& c) {
        if (c._running || !c._enabled || c._destroyRequested) return;
        c._running = true;
        c._gameObject->GetScene().Register(c);
        Call(c, "OnEnable", [&] { c.OnEnable(); });
        if (!c._started) c._gameObject->GetScene().QueueStart(c);
    }
    static void Disable(Component& c) {
        if (!c._running) return;
        c._running = false;
        c._gameObject->GetScene().Unregister(c);
        Call(c, "OnDisable", [&] { c.OnDisable(); });
    }
    // A component disabled again before its turn is passed over with _started still false, so the
    // next Enable queues it anew.
    static void Start(Component& c) {
        if (c._started || !c._running) return;
        c._started = true;
        Call(c, "Start", [&] { c.Start(); });
    }
    static void Update(Component& c) {
        Call(c, "Update", [&] { c.Update(); });
    }
    static void LateUpdate(Component& c) {
        Call(c, "LateUpdate", [&] { c.LateUpdate(); });
    }
    // Disabling comes first so that OnDisable precedes OnDestroy. _destroyed is set before the
    // hook, which already hides the component from GetComponent. One that was never awoken gets no
    // OnDestroy.
    static void Destroyed(Component& c) {
        if (c._destroyed) return;
        Disable(c);
        c._destroyed = true;
        if (c._awoken) Call(c, "OnDestroy", [&] { c.OnDestroy(); });
        c.Kill();
    }
};

// --- Component ---------------------------------------------------------------------------------------------------

Component::~Component() { Kill(); }

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

bool Component::IsActiveAndEnabled() const { return _enabled && _gameObject && _gameObject->ActiveInHierarchy(); }

// While the object is unattached or inactive just the flag changes, and activation reads it later.
// Calling this with false inside Awake therefore suppresses the OnEnable that would follow.
void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!_gameObject || !_gameObject->ActiveInHierarchy() || _destroyRequested) return;
    if (enabled) {
        ComponentHooks::Awake(*this);
        ComponentHooks::Enable(*this);
    } else {
        ComponentHooks::Disable(*this);
    }
}

// --- GameObject --------------------------------------------------------------------------------------------------

GameObject::GameObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)), _transform(*this) {}

// No hooks run here: OnDisable and OnDestroy belong to FlushDestroyed, which calls them while the
// subtree is still whole.
GameObject::~GameObject() {
    // Children first, so that no child outlives the transform it is placed in.
    _children.clear();
    _components.clear();
    Kill();
}

// The component's constructor has already finished with _gameObject null, so its object is first
// usable in Awake. On an inactive object both hooks wait for the first activation.
void GameObject::Attach(std::unique_ptr<Component> component) {
    component->_gameObject = this;
    Component& c = *component;
    _components.push_back(std::move(component));
    if (_activeInHierarchy && !_destroyRequested) {
        ComponentHooks::Awake(c);
        ComponentHooks::Enable(c);
    }
}

GameObject& GameObject::CreateChild(std::string name) {
    auto child = std::make_unique<GameObject>(*_scene, std::move(name));
    GameObject& ref = *child;
    child->_parent = this;
    _children.push_back(std::move(child));
    // The flag is copied directly because a new child has no components or children whose hooks
    // would need to run.
    ref._activeInHierarchy = _activeInHierarchy;
    if (_transform.Rect()) ref._transform.EnsureRect();
    return ref;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    UpdateActivity(_parent ? _parent->_activeInHierarchy : true);
}

// Recomputes the inherited state and stops where it does not change, since the descendants then
// keep theirs as well. The flag is stored before the hooks run, so they see the new state.
// Activation runs from parent to child, deactivation from child to parent. A pending destroy
// counts as inactive, so such an object cannot be switched on again.
void GameObject::UpdateActivity(bool parentActive) {
    const bool now = parentActive && _activeSelf && !_destroyRequested;
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    if (now) {
        ActivateComponents();
        for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->UpdateActivity(true);
    } else {
        for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->UpdateActivity(false);
        DeactivateComponents();
    }
}

void GameObject::ActivateComponents() {
    // A hook may add components: index, do not iterate.
    for (std::size_t i = 0; i < _components.size() && _activeInHierarchy; ++i) {
        Component& c = *_components[i];
        if (c._destroyRequested) continue;
        // Awake runs even for a disabled component; Enable is what checks the flag. Awake may also
        // deactivate the object, hence the second test before enabling.
        ComponentHooks::Awake(c);
        if (_activeInHierarchy) ComponentHooks::Enable(c);
    }
}

void GameObject::DeactivateComponents() {
    for (std::size_t i = 0; i < _components.size(); ++i) ComponentHooks::Disable(*_components[i]);
}

int GameObject::SiblingIndex() const {
    const auto& list = _parent ? _parent->_children : _scene->_roots;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    const int from = SiblingIndex();
    if (from < 0) return;
    // The upper bound is the last valid index, so the huge value from SetAsLastSibling lands at
    // the end. The index is the final position: in A B C D, moving A to 2 erases it first and
    // inserts at 2, giving B C A D.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(self));
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // The walk starts at the new parent itself, so parenting an object to itself is refused too. A
    // cycle would leave the subtree owned by itself and make walks up the parents endless.
    for (GameObject* p = parent; p; p = p->_parent)
        if (p == this) {
            Log::Error("[GameObject] cannot parent '{}' under its own descendant", _name);
            return;
        }
    // Taken before the links change, because the old parent is needed to compute it.
    const glm::mat4 world = _transform.LocalToWorld();
    std::unique_ptr<GameObject> self;
    if (_parent) {
        auto& siblings = _parent->_children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
    } else {
        self = _scene->DetachRoot(*this);
    }
    _parent = parent;
    if (parent) {
        if (parent->_scene != _scene) _scene = parent->_scene;
        parent->_children.push_back(std::move(self));
    } else {
        _scene->AdoptRoot(std::move(self));
    }
    if (worldPositionStays) {
        // Expresses the old world pose in the new parent's space and splits it into position,
        // scale and rotation. Under an unrotated, unscaled parent at x = 10, an object at world x
        // = 12 gets local x = 2. The lengths of the first three columns are the scale, and
        // dividing by them leaves the rotation.
        const glm::mat4 local = parent ? parent->GetTransform().WorldToLocal() * world : world;
        _transform.SetLocalPosition(glm::vec3(local[3]));
        const glm::vec3 scale{glm::length(glm::vec3(local[0])), glm::length(glm::vec3(local[1])),
                              glm::length(glm::vec3(local[2]))};
        _transform.SetLocalScale(scale);
        _transform.SetLocalRotation(glm::quat_cast(
            glm::mat3(glm::vec3(local[0]) / scale.x, glm::vec3(local[1]) / scale.y, glm::vec3(local[2]) / scale.z)));
    }
    _transform.Invalidate();
    UpdateActivity(parent ? parent->_activeInHierarchy : true);
}

GameObject* GameObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    // Names need not be unique: if the first match lacks the rest of the path, later siblings of
    // the same name are tried. For "a/b" with two children "a", the second is searched when the
    // first has no "b".
    for (auto& child : _children)
        if (child->_name == head) {
            if (slash == std::string_view::npos) return child.get();
            if (GameObject* found = child->Find(path.substr(slash + 1))) return found;
        }
    return nullptr;
}

// The components' own flags stay clear, so those that are running still get their updates until
// the flush.
void Destroy(GameObject* object) {
    if (!object || object->_destroyRequested) return;
    object->_destroyRequested = true;
    object->_scene->QueueDestroy(*object);
}

// The component must be attached. ForEachRunning skips it from now on, while OnDisable and
// OnDestroy wait for the flush.
void Destroy(Component* component) {
    if (!component || component->_destroyRequested) return;
    component->_destroyRequested = true;
    component->_gameObject->GetScene().QueueDestroy(*component);
}

// --- Scene -------------------------------------------------------------------------------------------------------

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() { TearDown(); }

GameObject& Scene::CreateObject(std::string name) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *object;
    _roots.push_back(std::move(object));
    // Objects are constructed inactive, so this switches the root on. Components added afterwards
    // wake at once unless SetActive(false) is called first.
    ref.UpdateActivity(true);
    return ref;
}

GameObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (auto& root : _roots)
        if (root->Name() == head) {
            if (slash == std::string_view::npos) return root.get();
            if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
        }
    return nullptr;
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject& o) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [&](auto& r) { return r.get() == &o; });
    if (it == _roots.end()) return nullptr;
    auto self = std::move(*it);
    _roots.erase(it);
    return self;
}

// Takes ownership of an object already removed from its former list. Running components change
// lists without OnDisable or OnEnable, and _scene is replaced after that because it still names
// the scene to unregister from.
void Scene::AdoptRoot(std::unique_ptr<GameObject> o) {
    std::vector<GameObject*> stack{o.get()};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (g->_scene != this) {
            for (auto& c : g->_components)
                if (c->_running) {
                    g->_scene->Unregister(*c);
                    Register(*c);
                }
            g->_scene = this;
        }
        for (auto& child : g->_children) stack.push_back(child.get());
    }
    _roots.push_back(std::move(o));
}

// Each registration draws a new sequence number, so a re-enabled component goes behind its equals:
// with order 0 and sequences 1 and 2, re-enabling the first gives it 3. ExecutionOrder is read
// here and cached, so a changed answer takes effect at the next registration.
void Scene::Register(Component& c) {
    c._sequence = _nextSequence++;
    c._order = c.ExecutionOrder();
    auto at = std::upper_bound(_running.begin(), _running.end(), &c, [](const Component* a, const Component* b) {
        if (!b) return true;
        return a->_order != b->_order ? a->_order < b->_order : a->_sequence < b->_sequence;
    });
    if (_iterating > 0) {
        // Inserting would shift the list being walked: append and sort once the walk is over.
        _running.push_back(&c);
        _runningDirty = true;
        return;
    }
    _running.insert(at, &c);
}

// Counts inactive objects as well, since they may be enabled later. This changes capacity, not
// contents.
void Scene::ReserveRunning() {
    std::size_t components = 0;
    std::vector<const GameObject*> stack;
    stack.reserve(_roots.size());
    for (const auto& root : _roots) stack.push_back(root.get());
    while (!stack.empty()) {
        const GameObject* g = stack.back();
        stack.pop_back();
        components += g->_components.size();
        for (const auto& child : g->_children) stack.push_back(child.get());
    }
    _running.reserve(components);
}

void Scene::Unregister(Component& c) {
    auto it = std::find(_running.begin(), _running.end(), &c);
    if (it == _running.end()) return;
    // Erasing during a walk would shift the next component into the current slot and skip it, so
    // the entry is blanked instead.
    if (_iterating > 0) {
        *it = nullptr;
        _runningDirty = true;
    } else {
        _running.erase(it);
    }
}

template <class F>
void Scene::ForEachRunning(F&& f) {
    ++_iterating;
    // The count is fixed up front: components registered during the pass are appended past it and
    // wait for the next pass. Nested walks share _iterating, and the outermost one removes the
    // blanks and restores the order.
    const std::size_t count = _running.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = _running[i]; c && c->_running && !c->_destroyRequested) f(*c);
    if (--_iterating == 0 && _runningDirty) {
        std::erase(_running, nullptr);
        std::sort(_running.begin(), _running.end(), [](const Component* a, const Component* b) {
            return a->_order != b->_order ? a->_order < b->_order : a->_sequence < b->_sequence;
        });
        _runningDirty = false;
    }
}

void Scene::RunStarts() {
    if (_pendingStart.empty()) return;
    std::sort(_pendingStart.begin(), _pendingStart.end(), [](const Handle<Component>& a, const Handle<Component>& b) {
        const Component* x = a.Get();
        const Component* y = b.Get();
        // Handles whose component is gone sort to the end, which keeps the comparison consistent
        // without reading freed memory.
        if (!x || !y) return x != nullptr && y == nullptr;
        return x->_order != y->_order ? x->_order < y->_order : x->_sequence < y->_sequence;
    });
    // The size is read again each time round, so components queued by a Start hook are started in
    // this same pass.
    for (std::size_t i = 0; i < _pendingStart.size(); ++i)
        if (Component* c = _pendingStart[i].Get()) ComponentHooks::Start(*c);
    _pendingStart.clear();
}

void Scene::RunUpdates() {
    ForEachRunning([](Component& c) { ComponentHooks::Update(c); });
}
void Scene::RunLateUpdates() {
    ForEachRunning([](Component& c) { ComponentHooks::LateUpdate(c); });
}

// Repeats until both queues are empty, because OnDisable and OnDestroy may destroy more. Each
// queue is moved out before its walk, so that new requests do not grow the vector being iterated.
void Scene::FlushDestroyed() {
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        auto components = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (auto& handle : components) {
            Component* c = handle.Get();
            if (!c) continue;  // went with its object
            ComponentHooks::Destroyed(*c);
            auto& list = c->_gameObject->_components;
            std::erase_if(list, [c](auto& p) { return p.get() == c; });
        }
        auto objects = std::move(_destroyObjects);
        _destroyObjects.clear();
        for (auto& handle : objects) {
            GameObject* o = handle.Get();
            if (!o) continue;  // went with an ancestor
            // Hooks first, for the whole subtree, then free it.
            o->UpdateActivity(false);
            std::vector<GameObject*> stack{o};
            while (!stack.empty()) {
                GameObject* g = stack.back();
                stack.pop_back();
                // Marks descendants too, so a Destroy call on one of them from a hook does
                // nothing.
                g->_destroyRequested = true;
                for (std::size_t i = 0; i < g->_components.size(); ++i) ComponentHooks::Destroyed(*g->_components[i]);
                g->Kill();
                for (auto& child : g->_children) stack.push_back(child.get());
            }
            Scene& owner = o->GetScene();
            if (GameObject* parent = o->_parent)
                std::erase_if(parent->_children, [o](auto& p) { return p.get() == o; });
            else
                std::erase_if(owner._roots, [o](auto& p) { return p.get() == o; });
        }
    }
}

void Scene::TearDown() {
    for (auto& root : _roots) Destroy(root.get());
    FlushDestroyed();
    _pendingStart.clear();
    // Extensions go last, so that the hooks run by the flush can still reach them.
    _extensions.clear();
}

}  // namespace Engine
