#include "engine/core/log.h"
#include "engine/platform/process_memory.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace Engine {

namespace {
SceneManager* g_current = nullptr;
}

SceneManager::SceneManager() : _persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() {
    DestroyAll();
    if (g_current == this) g_current = _previous;
}

SceneManager* SceneManager::Current() { return g_current; }

void SceneManager::MakeCurrent() {
    if (g_current == this) return;
    _previous = g_current;
    g_current = this;
}

void SceneManager::Register(std::string name, Builder builder) { _builders[std::move(name)] = std::move(builder); }

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!_builders.contains(name)) {
        Log::Error("[SceneManager] no scene named '{}'", name);
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>();
    load->_name = name;
    load->_mode = mode;
    _loads.push_back(load);
    return load;
}

void SceneManager::UnloadScene(const std::string& name) { _unloads.push_back(name); }

Scene* SceneManager::GetScene(const std::string& name) const {
    for (auto& s : _scenes)
        if (s->Name() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> all;
    all.reserve(_scenes.size());
    for (auto& s : _scenes) all.push_back(s.get());
    return all;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    if (&object.GetScene() == _persistent.get()) return;
    if (object.Parent()) {
        Log::Warning("[SceneManager] DontDestroyOnLoad only works on root objects ('{}')", object.Name());
        return;
    }
    auto owned = object.GetScene().DetachRoot(object);
    if (owned) _persistent->AdoptRoot(std::move(owned));
}

void SceneManager::ProcessLoads() {
    for (auto& name : std::exchange(_unloads, {})) {
        auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](auto& s) { return s->Name() == name; });
        if (it == _scenes.end()) continue;
        std::unique_ptr<Scene> scene = std::move(*it);
        _scenes.erase(it);
        scene->TearDown();
        SceneUnloaded.Invoke(*scene);
        if (_active == scene.get()) {
            Scene* previous = _active;
            _active = _scenes.empty() ? nullptr : _scenes.back().get();
            ActiveSceneChanged.Invoke(previous, _active);
        }
    }
    // One load at a time, in request order: reading progress takes a step, activation another.
    if (_loads.empty()) return;
    auto load = _loads.front();
    if (load->_age++ == 0) {
        load->_progress = 0.9f;
        return;
    }
    if (!load->_allow) return;
    _loads.erase(_loads.begin());
    Activate(*load);
}

void SceneManager::Activate(SceneLoad& load) {
    Scene* previous = _active;
    // The old scenes are torn down before the new one is built, but kept until the change has been announced: the
    // event's first argument must still be readable, and a reload would otherwise be taken for no change when
    // the new scene reuses the old one's memory.
    std::vector<std::unique_ptr<Scene>> old;
    if (load._mode == LoadSceneMode::Single) {
        old = std::move(_scenes);
        _scenes.clear();
        for (auto& scene : old) {
            scene->TearDown();
            SceneUnloaded.Invoke(*scene);
        }
        _active = nullptr;
    }
    _scenes.push_back(std::make_unique<Scene>(load._name));
    Scene& scene = *_scenes.back();
    if (load._mode == LoadSceneMode::Single || !_active) _active = &scene;
    try {
        _builders[load._name](scene);
    } catch (const std::exception& e) {
        Log::Error("[SceneManager] building scene '{}' failed: {}", load._name, e.what());
    }
    load._progress = 1;
    load._done = true;
    SceneLoaded.Invoke(scene);
    if (_active != previous) ActiveSceneChanged.Invoke(previous, _active);
    if (!old.empty()) {
        // A whole scene has just been let go, most of it in small blocks in the middle of the heaps.
        old.clear();
        ProcessMemory::ReturnFreePages();
    }
    load._completion.TrySetResult();
}

void SceneManager::DestroyAll() {
    for (auto& scene : _scenes) scene->TearDown();
    _scenes.clear();
    _active = nullptr;
    if (_persistent) _persistent->TearDown();
}

}  // namespace Engine
