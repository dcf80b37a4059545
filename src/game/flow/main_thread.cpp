#include "game/flow/main_thread.h"

#include "engine/scene/scene.h"

namespace Cadenzo {

std::recursive_mutex& MainThread::Lock() {
    static std::recursive_mutex lock;
    return lock;
}

std::deque<std::function<void()>>& MainThread::Actions() {
    static std::deque<std::function<void()>> actions;
    return actions;
}

MainThread& MainThread::Initialize(Engine::SceneManager& scenes) {
    Engine::Scene& persistent = scenes.Persistent();
    if (auto* existing = persistent.FindObjectOfType<MainThread>(true)) return *existing;
    return persistent.CreateObject("[MainThread]").AddComponent<MainThread>();
}

void MainThread::Do(std::function<void()> action) {
    if (!action) return;
    std::lock_guard guard(Lock());
    Actions().push_back(std::move(action));
}

std::size_t MainThread::Pending() {
    std::lock_guard guard(Lock());
    return Actions().size();
}

void MainThread::Update() {
    // Held through the drain: the lock is recursive, so an action may queue another, which then runs in this
    // frame too; other threads wait until the drain is over.
    std::lock_guard guard(Lock());
    auto& actions = Actions();
    while (!actions.empty()) {
        std::function<void()> action = std::move(actions.front());
        actions.pop_front();
        action();
    }
}

}  // namespace Cadenzo
