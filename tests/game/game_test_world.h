#pragma once

// A small stand-in for a launch of the game: a frame loop, a preference store and the local analytics sinks in a
// test folder that outlives launches, so a test can quit and start again.

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/platform/app_events.h"
#include "engine/platform/preferences.h"
#include "engine/platform/test_folder.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/analytics/analytic_helper.h"
#include "game/analytics/analytics_backends.h"
#include "game/analytics/player_analytics_facts.h"
#include "game/analytics/td_analytic_cz.h"
#include "game/config/firebase_check_dependency_init.h"
#include "game/config/firebase_config.h"
#include "sdk/local/local_services.h"

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Cadenzo::Testing {

/// Every JSON line of a sink file, the old (rotated) file's first.
inline std::vector<Engine::Json> ReadSink(const std::filesystem::path& folder, const std::string& sink) {
    std::vector<Engine::Json> lines;
    for (const auto& name : {sink + ".old.jsonl", sink + ".jsonl"}) {
        std::ifstream in(folder / name);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) lines.push_back(Engine::Json::Parse(line));
    }
    return lines;
}

/// The lines called `name`.
inline std::vector<Engine::Json> Named(const std::vector<Engine::Json>& lines, std::string_view name) {
    std::vector<Engine::Json> out;
    for (const auto& l : lines)
        if (l.Find("name")->AsString() == name) out.push_back(l);
    return out;
}

struct LogCapture {
    std::vector<std::string> lines;
    Engine::Log::Sink previous;
    LogCapture() {
        previous = Engine::Log::SetSink([this](Engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    }
    ~LogCapture() { Engine::Log::SetSink(std::move(previous)); }
    bool Has(std::string_view text) const {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
};

/// One launch of the game over the folder `data`.
class Launch final {
public:
    explicit Launch(const std::filesystem::path& data) : prefs(data / "prefs.json"), analytics(data / "analytics") {
        AnalyticHelper::ResetForTests();
        TDAnalyticCZ::ResetForTests();
        FirebaseConfig::ResetInstance();
        PlayerAnalyticsFacts::Set(nullptr);
        Engine::AppEvents::Reset();
        AnalyticsBackends::SetPreferences(&prefs);
        AnalyticsBackends::SetEvents(std::make_shared<Sdk::LocalEventAnalytics>(analytics));
        AnalyticsBackends::SetProduct(std::make_shared<Sdk::LocalProductAnalytics>(analytics));
        runtime.Scenes().Register("Start", [](Engine::Scene&) {});
        runtime.Scenes().LoadSceneAsync("Start");
        Frames(2);
    }
    ~Launch() {
        runtime.Shutdown();
        AnalyticsBackends::Reset();
        PlayerAnalyticsFacts::Set(nullptr);
    }

    Engine::GameObject& Object(const std::string& name) {
        auto& object = runtime.Scenes().ActiveScene()->CreateObject(name);
        object.SetActive(false);
        return object;
    }

    /// The dependency check and the dispatcher, as the first scene holds them.
    AnalyticHelper& StartDispatcher() {
        auto& object = Object("Services");
        check = &object.AddComponent<FirebaseCheckDependencyInit>();
        auto& helper = object.AddComponent<AnalyticHelper>();
        helper.SetDependencyCheck(check);
        object.SetActive(true);
        return helper;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Engine::Http::Pump();
            runtime.RunFrame(1.0 / 60);
        }
    }
    /// Quitting sends the pause notice.
    void Quit() { Engine::AppEvents::RequestQuit(); }

    std::vector<Engine::Json> Events() const { return ReadSink(analytics, "events"); }
    std::vector<Engine::Json> Product() const { return ReadSink(analytics, "product"); }

    Engine::Runtime runtime;
    Engine::Preferences prefs;
    std::filesystem::path analytics;
    FirebaseCheckDependencyInit* check = nullptr;
};

}  // namespace Cadenzo::Testing
