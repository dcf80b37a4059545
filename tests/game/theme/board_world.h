#pragma once

// A running scene for the board's components: a frame loop, one scene, and the log captured.

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"

#include <string>
#include <string_view>
#include <vector>

namespace Cadenzo::Testing {

class BoardWorld final {
public:
    BoardWorld() {
        _previous = Engine::Log::SetSink([this](Engine::LogLevel, std::string_view m) { log.emplace_back(m); });
        runtime.Scenes().Register("Board", [](Engine::Scene&) {});
        runtime.Scenes().LoadSceneAsync("Board");
        Frames(2);
    }
    ~BoardWorld() {
        runtime.Shutdown();
        Engine::Log::SetSink(std::move(_previous));
    }

    /// An inactive object: add components, wire them, then activate it.
    Engine::GameObject& Object(const std::string& name) {
        auto& object = runtime.Scenes().ActiveScene()->CreateObject(name);
        object.SetActive(false);
        return object;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.RunFrame(1.0 / 60);
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    bool Logged(std::string_view text) const {
        for (const auto& l : log)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    Engine::Runtime runtime;
    std::vector<std::string> log;

private:
    Engine::Log::Sink _previous;
};

}  // namespace Cadenzo::Testing
