#pragma once

// One canvas over a fresh data folder and no shipped assets, for widgets built from their real layouts without the
// router. The player's data is reset around every test.

#include "engine/platform/paths.h"
#include "engine/platform/test_folder.h"
#include "engine/ui/ui_fixture.h"
#include "game/player/user_data_api.h"

#include <cmath>

namespace Cadenzo::Testing {

struct WidgetFixture : Engine::UiFixture {
    Engine::Testing::TestFolder folder;

    void SetUp() override {
        Engine::Paths::Configure({.assetRoot = {}, .assetOverride = {}, .dataDir = folder / "data"});
        UserDataAPI::ResetForTests();
        UiFixture::SetUp();
    }
    void TearDown() override {
        UiFixture::TearDown();
        UserDataAPI::ResetForTests();
        Engine::Paths::Configure({});
    }
    /// Frames of 1/60 s for `s` seconds.
    void Seconds(double s) {
        for (int i = 0; i < int(std::lround(s * 60)); ++i) Step();
    }
};

}  // namespace Cadenzo::Testing
