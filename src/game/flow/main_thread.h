#pragma once

#include "engine/scene/component.h"

#include <deque>
#include <functional>
#include <mutex>

namespace Engine {
class SceneManager;
}

namespace Cadenzo {

/// A process-wide queue through which code outside the frame loop (an ad back end's thread, an audio callback)
/// hands an action to the main thread. Queued actions run in the update step of the next frame.
class MainThread final : public Engine::Component {
public:
    /// Creates the "[MainThread]" object in the persistent scene, once per scene manager.
    static MainThread& Initialize(Engine::SceneManager& scenes);
    /// Queues `action`; callable from any thread. An empty action is ignored.
    static void Do(std::function<void()> action);
    /// Actions waiting (tests).
    static std::size_t Pending();

protected:
    /// Runs the queue to its end, actions queued meanwhile by the actions included. A failing action ends the
    /// drain (and is logged by the frame loop); the rest runs next frame.
    void Update() override;

private:
    static std::recursive_mutex& Lock();
    static std::deque<std::function<void()>>& Actions();
};

}  // namespace Cadenzo
