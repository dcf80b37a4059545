#pragma once

#include "app/game_host.h"
#include "app/gameplay_scene.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/app_events.h"
#include "engine/platform/device.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/ads/ad_helper.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/gameplay/start_hint.h"
#include "game/gameplay/ui_gameplay_module.h"
#include "game/navigation/game_ui_manager.h"
#include "game/navigation/ui_view_name.h"
#include "game/player/user_data_api.h"
#include "game/sound/game_sound.h"
#include "kit/settings/settings.h"
#include "kit/views/ui_view_adapter.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Cadenzo::Testing {

/// The views being shown (or on their way), by name.
inline std::set<std::string> ShownViews() {
    std::set<std::string> shown;
    if (auto* router = GameUIManager::Instance())
        for (const auto& adapter : router->ViewAdapters())
            if (adapter->IsShowing()) shown.insert(adapter->AssetIdentifier());
    return shown;
}

/// The view's show sequence has finished and it is not hiding.
inline bool FullyShown(std::string_view view) {
    if (auto* router = GameUIManager::Instance())
        for (const auto& adapter : router->ViewAdapters())
            if (adapter->AssetIdentifier() == view)
                return adapter->View() && adapter->ViewStatus() == Toolkit::UIView::ViewState::Showed;
    return false;
}

/// The whole game off screen on a virtual clock, in a data folder of its own that each test starts empty. The log
/// is kept, line by line, in `log`.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps two runs of the suite on one machine (two build trees, say) out of each other's way.
        _dataDir = std::filesystem::temp_directory_path() /
                   ("cadenzo_app_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                    "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(_dataDir);
        Engine::Device::Reset();
        Engine::AppEvents::Reset();
        _previousSink =
            Engine::Log::SetSink([this](Engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override {
        Engine::Log::SetSink(std::move(_previousSink));
        Engine::Log::SetEnabled(true);
        Engine::Clock::SetSource(nullptr);
        Engine::Device::Reset();
        Engine::AppEvents::Reset();
        GameKit::Settings::SetCurrent({});
        UserDataAPI::ResetForTests();
        // A test that ends with an ad on screen would otherwise keep the next one from showing any.
        AdHelper::ResetForTests();
        // The song previews are process-wide: one launch's current song would be the next one's.
        GameSound::ResetForTests();
        std::filesystem::remove_all(_dataDir);
    }
    Options DriverOptions() const {
        Options o;
        o.dataDir = _dataDir.string();
        o.now = Engine::DateTime::ParseIso8601("2026-03-01T09:30:00Z");
        o.seed = 42;
        o.keepLog = true;
        return o;
    }
    /// Runs frames until `done`, at most `seconds` of game time.
    static bool RunUntil(GameHost& host, const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (done()) return true;
            if (!host.RunFrame(1.0 / 60)) return false;
        }
        return done();
    }
    /// Starts the game and runs it until its first song, on a first launch the tutorial, is ready to play; false,
    /// and the test failed with the reason, when it does not get there.
    static bool StartToFirstSong(GameHost& host) {
        std::string error;
        if (!host.Start(error)) {
            ADD_FAILURE() << error;
            return false;
        }
        if (RunUntil(host, [&] { return SongReady(host, 1); }, 60)) return true;
        ADD_FAILURE() << "the first song did not get ready";
        return false;
    }
    static bool InScene(GameHost& host, const char* name) {
        const Engine::Scene* active = host.Runtime().Scenes().ActiveScene();
        return active && active->Name() == name;
    }
    /// The song of load number `loads` is in place, its loading screen gone: it waits for the player's first drag,
    /// or shows a card about its tiles or the drag-sensitivity prompt.
    static bool SongReady(GameHost& host, int loads) {
        if (!InScene(host, kGameplaySceneName) || host.Gameplay()->flow->LoadCount() != loads) return false;
        const std::set<std::string> shown = ShownViews();
        if (shown.contains(std::string(UIViewName::Loading))) return false;
        const StartHint* hint = host.Runtime().Scenes().ActiveScene()->FindObjectOfType<StartHint>();
        return (hint && hint->TakesDrag()) || shown.contains(std::string(UIViewName::UITutorialPopup)) ||
               shown.contains(std::string(UIViewName::UITouchSensitivity2));
    }
    /// The home scene shows its song list, with no loading screen over it.
    static bool AtHome(GameHost& host) {
        return InScene(host, kHomeSceneName) && FullyShown(UIViewName::UISonglist) &&
               !ShownViews().contains(std::string(UIViewName::Loading));
    }
    /// The index of the first log line that contains `text`, or -1.
    int LogIndexOf(std::string_view text) const {
        for (std::size_t i = 0; i < log.size(); ++i)
            if (log[i].find(text) != std::string::npos) return static_cast<int>(i);
        return -1;
    }

    std::filesystem::path _dataDir;
    std::vector<std::string> log;

private:
    std::function<void(Engine::LogLevel, std::string_view)> _previousSink;
};

}  // namespace Cadenzo::Testing
