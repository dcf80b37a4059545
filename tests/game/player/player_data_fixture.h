#pragma once

// A save folder, a frame clock and a replaceable wall clock and zone for the player's saved state.

#include "engine/core/clock.h"
#include "engine/core/scheduler.h"
#include "engine/core/time_zone.h"
#include "engine/platform/file_system.h"
#include "engine/platform/paths.h"
#include "engine/platform/test_folder.h"
#include "game/player/song_catalogue_lookup.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "game/player/user_data_setting.h"
#include "kit/saves/cache_utils.h"
#include "kit/support/log_capture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Cadenzo::Testing {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

inline DateTime UtcAt(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime(y, mo, d, h, mi, s, 0, DateTimeKind::Utc);
}

/// Central European time: +1 h, and +2 h from the last Sunday of March to the last Sunday of October, 01:00 UTC
/// (2026: 29 March and 25 October; 2027: 28 March and 31 October).
class CentralEurope final : public Engine::TimeZone {
public:
    TimeSpan UtcOffset(DateTime utc) const override {
        const auto summer = [&](DateTime from, DateTime to) { return utc >= from && utc < to; };
        const bool isSummer = summer(UtcAt(2026, 3, 29, 1), UtcAt(2026, 10, 25, 1)) ||
                              summer(UtcAt(2027, 3, 28, 1), UtcAt(2027, 10, 31, 1));
        return TimeSpan::FromHours(isSummer ? 2 : 1);
    }
    std::string Name() const override { return "test/CentralEurope"; }
};

/// Songs of a small catalogue by id: (Single difficulty, Duet difficulty); a perfect run scores 10000.
class TestCatalogue final : public ISongCatalogueLookup {
public:
    std::map<std::string, std::pair<int, int>, std::less<>> songs;
    std::optional<int> GetDifficultyByMode(std::string_view songId, GameMode mode) const override {
        const auto it = songs.find(songId);
        if (it == songs.end()) return std::nullopt;
        return mode == GameMode::Duet ? it->second.second : it->second.first;
    }
    std::optional<int> GetMaxScore(int difficulty) const override {
        if (difficulty < 0 || difficulty > 2) return std::nullopt;
        return 10000;
    }
};

class PlayerDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Paths::Configure({.assetRoot = {}, .assetOverride = {}, .dataDir = folder / "data"});
        scheduler.MakeCurrent();
        SetZone(Engine::TimeZone::Utc());
        StartClockAt(UtcAt(2026, 6, 10, 12));
    }
    void TearDown() override {
        UserDataAPI::ResetForTests();
        Engine::FileSystem::FailNthOperation(0);
        Engine::Clock::SetSource(nullptr);
        Engine::TimeZone::SetCurrent(nullptr);
        Engine::Paths::Configure({});
    }

    static void SetZone(std::shared_ptr<const Engine::TimeZone> zone) { Engine::TimeZone::SetCurrent(std::move(zone)); }
    /// The wall clock reads `utc` now and moves on with the frames.
    void StartClockAt(DateTime utc) {
        const double start = scheduler.RealTime();
        Engine::Clock::StartAt(utc, [this, start] { return TimeSpan::FromSeconds(scheduler.RealTime() - start); });
    }
    /// Frames of `step` seconds until `seconds` have passed.
    void Run(double seconds, double step = 1.0) {
        for (double t = 0; t < seconds - 1e-9; t += step) {
            scheduler.BeginStep(step, step);
            scheduler.RunContinuations();
            scheduler.RunEndOfStep();
        }
    }

    /// The profile after a start-up over the current save folder; `beforeLoad` sees it before its file is read.
    UserDataProfile& StartUp(const std::function<void(UserDataProfile&)>& beforeLoad = {}) {
        UserDataAPI::ResetForTests();
        if (beforeLoad) beforeLoad(UserDataProfile::Instance());
        UserDataAPI::Instance().Init();
        UserDataProfile& profile = UserDataAPI::Static()->Profile();
        profile.SetSongCatalogue(&catalogue);
        return profile;
    }
    std::filesystem::path SaveFile(const std::string& name) const { return GameKit::CacheUtils::DataPath() / name; }
    std::string ReadSave(const std::string& name) const { return Engine::Testing::TestFolder::Read(SaveFile(name)); }
    void WriteSave(const std::string& name, const std::string& text) const {
        folder.Write("data/DataCached/" + name, text);
    }

    Engine::Scheduler scheduler;
    Engine::Testing::TestFolder folder;
    GameKit::Testing::LogCapture log;
    TestCatalogue catalogue;
};

}  // namespace Cadenzo::Testing
