#pragma once

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/scene/game_object.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {

/// Per-scene state of a subsystem (the trigger world, the cameras, the canvases). Created on first use.
class SceneExtension {
public:
    virtual ~SceneExtension() = default;
};

/// A loaded scene: its root objects and the per-step lists of its running components.
class Scene final {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    /// A new root object, active.
    GameObject& CreateObject(std::string name);
    std::span<const std::unique_ptr<GameObject>> Roots() const { return _roots; }
    GameObject* Find(std::string_view path) const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& root : _roots)
            if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    template <class T>
    T& Extension() {
        auto& slot = _extensions[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<T>(*this);
        return static_cast<T&>(*slot);
    }
    template <class T>
    T* FindExtension() const {
        auto it = _extensions.find(std::type_index(typeid(T)));
        return it == _extensions.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    /// Makes room in the running list for every component the scene holds, so that activating any of them later
    /// (a pooled object shown in the middle of a level) takes nothing from the heap. Call once a level is built.
    void ReserveRunning();

    // --- used by the frame loop ---
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    /// Frees what was destroyed during the step.
    void FlushDestroyed();
    /// Destroys every object now (the scene is being unloaded).
    void TearDown();

private:
    friend class GameObject;
    friend class Component;
    friend class ComponentHooks;
    friend class SceneManager;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    void Register(Component& c);
    void Unregister(Component& c);
    void QueueStart(Component& c) { _pendingStart.push_back(Handle<Component>(c)); }
    void QueueDestroy(GameObject& o) { _destroyObjects.push_back(Handle<GameObject>(o)); }
    void QueueDestroy(Component& c) { _destroyComponents.push_back(Handle<Component>(c)); }
    std::unique_ptr<GameObject> DetachRoot(GameObject& o);
    void AdoptRoot(std::unique_ptr<GameObject> o);
    template <class F>
    void ForEachRunning(F&& f);

    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _roots;
    std::vector<Component*> _running;  ///< sorted by order, then sequence; null entries are removed later
    bool _runningDirty = false;
    int _iterating = 0;
    std::vector<Handle<Component>> _pendingStart;
    std::vector<Handle<GameObject>> _destroyObjects;
    std::vector<Handle<Component>> _destroyComponents;
    std::map<std::type_index, std::unique_ptr<SceneExtension>> _extensions;
    std::uint64_t _nextSequence = 1;
};

enum class LoadSceneMode { Single, Additive };

/// One scene load in progress. Progress stops at 0.9 until activation is allowed, as on the platforms the game was
/// designed for; activation happens in a later step.
class SceneLoad final {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool AllowSceneActivation() const { return _allow; }
    void SetAllowSceneActivation(bool allow) { _allow = allow; }
    /// Completes when the scene is active.
    Task<> Completion() const { return _completion.GetTask(); }
    const std::string& SceneName() const { return _name; }

private:
    friend class SceneManager;
    std::string _name;
    LoadSceneMode _mode = LoadSceneMode::Single;
    float _progress = 0;
    bool _allow = true;
    bool _done = false;
    int _age = 0;
    TaskSource<> _completion;
};

/// The scenes: built by registered functions, loaded alone or on top, and a persistent scene whose objects
/// survive every change.
class SceneManager final {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    static SceneManager* Current();
    void MakeCurrent();

    void Register(std::string name, Builder builder);
    bool IsRegistered(const std::string& name) const { return _builders.contains(name); }

    /// Starts loading; with Single the other scenes (not the persistent one) are torn down before the new one is
    /// built. An unknown name is logged and answers nullptr.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Unloads an additive scene at the end of the step.
    void UnloadScene(const std::string& name);

    Scene* ActiveScene() const { return _active; }
    Scene* GetScene(const std::string& name) const;
    Scene& Persistent() { return *_persistent; }
    std::vector<Scene*> LoadedScenes() const;
    /// Moves a root object into the persistent scene.
    void DontDestroyOnLoad(GameObject& object);

    /// Raised with the previous and the new active scene.
    Event<Scene*, Scene*> ActiveSceneChanged;
    /// Raised when a scene is loaded and when it is unloaded.
    Event<Scene&> SceneLoaded;
    Event<Scene&> SceneUnloaded;

    // --- used by the frame loop ---
    template <class F>
    void ForEachScene(F&& f) {
        f(*_persistent);
        for (std::size_t i = 0; i < _scenes.size(); ++i) f(*_scenes[i]);
    }
    /// Advances loads and performs activations that are due.
    void ProcessLoads();
    void DestroyAll();

private:
    void Activate(SceneLoad& load);
    std::map<std::string, Builder> _builders;
    std::unique_ptr<Scene> _persistent;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<std::shared_ptr<SceneLoad>> _loads;
    std::vector<std::string> _unloads;
    Scene* _active = nullptr;
    SceneManager* _previous = nullptr;
};

}  // namespace Engine
