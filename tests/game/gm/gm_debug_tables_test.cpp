/*
 * Checks that each start-up service asks for its debug table when its own switch is on, and does
 * not when only the other switches are. Every case pairs a switch in the shared GMData record with
 * a factory that builds the service and points it at a given address. A local file server counts
 * the requests, and that count is the whole verdict. Reachability, the switches and the song asset
 * outlive the services, so the test puts them back at the end.
 */
#include "game/catalogue/table_fixture.h"
#include "kit/support/file_server.h"

#include "engine/scene/scene.h"
#include "game/ads/ad_break_manager.h"
#include "game/catalogue/avatar_manager.h"
#include "game/catalogue/character_manager.h"
#include "game/catalogue/discovery_manager.h"
#include "game/catalogue/song_data_config_asset.h"
#include "game/catalogue/song_manager.h"
#include "game/gm/gm_tool2.h"
#include "game/progression/daily_free_song_manager.h"
#include "game/progression/level_reward_manager.h"
#include "game/progression/offer_manager.h"
#include "game/progression/trial_song_manager.h"
#include "game/theme/theme_manager.h"

#include <gtest/gtest.h>

#include <functional>

namespace Cadenzo {
namespace {

/// A start-up service on `object`, told to take its debug table from `location`.
using MakeService = std::function<GameKit::ServiceInitBase&(Engine::GameObject& object, const std::string& location)>;

// T is named by the caller while Holder is deduced, since a pointer to an inherited member has the
// type of the class that declares it, which need not be T.
template <class T, class Holder>
MakeService WithDebugUrl(std::string Holder::* member) {
    return [member](Engine::GameObject& object, const std::string& location) -> GameKit::ServiceInitBase& {
        T& service = object.AddComponent<T>();
        service.*member = location;
        return service;
    };
}

// The song service takes its address from a config asset instead of a member of its own, so it
// needs a separate factory. The asset is filled before it is handed over.
MakeService Songs() {
    return [](Engine::GameObject& object, const std::string& location) -> GameKit::ServiceInitBase& {
        auto& service = object.AddComponent<SongManager>();
        auto asset = std::make_shared<SongDataConfigAsset>();
        asset->debugUrl = location;
        service.SetConfigAsset(asset);
        return service;
    };
}

TEST(GMDebugTables, EachTableServiceFollowsItsOwnSwitchAlone) {
    struct Case {
        const char* name;
        bool GMData::* flag;
        MakeService make;
    };
    const std::vector<Case> cases = {
        {"songs", &GMData::isUseSongListDebug, Songs()},
        {"avatars", &GMData::isUseAvatarListDebug, WithDebugUrl<AvatarManager>(&AvatarManager::debugUrl)},
        {"skins", &GMData::isUseCharacterDebug, WithDebugUrl<CharacterManager>(&CharacterManager::debugUrl)},
        {"discovery", &GMData::isUseDiscoveryDebug, WithDebugUrl<DiscoveryManager>(&DiscoveryManager::debugUrl)},
        {"level-rewards", &GMData::isUseLevelRewardDebug,
         WithDebugUrl<LevelRewardManager>(&LevelRewardManager::debugUrl)},
        {"trial-songs", &GMData::isUseTrialSongDebug, WithDebugUrl<TrialSongManager>(&TrialSongManager::debugUrl)},
        {"themes", &GMData::isUseThemeDebug, WithDebugUrl<ThemeManager>(&ThemeManager::_debugThemeConfigUrl)},
        {"daily-free-song", &GMData::isUseDailyFreeSongDebug,
         WithDebugUrl<DailyFreeSongManager>(&DailyFreeSongManager::debugUrl)},
        {"ad-breaks", &GMData::isUseAdBreakDebug,
         WithDebugUrl<AdBreakManager>(&AdBreakManager::_debugAdBreakConfigUrl)},
        {"offers", &GMData::isUseOfferDebug, WithDebugUrl<OfferManager>(&OfferManager::debugUrl)},
    };
    Testing::OfflineTables tables;
    // The debug tables live on a real server; the remote ones are paths that nothing serves.
    GameKit::Testing::FileServer server;
    Engine::Device::SetInternetReachable(true);
    Testing::Frames frames;
    Engine::Scene& scene = frames.StartScene();
    GMData& switches = *GMTool2::Instance().gmData;
    for (const Case& c : cases) {
        // For "songs" the first pass turns its switch off and the other nine on, and expects no
        // request. The second turns on that switch alone and expects at least one.
        for (bool own : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (own ? ", its switch on" : ", every other switch on"));
            // Its own switch, or all the others: a service that read another's switch would load the debug table.
            for (const Case& other : cases) switches.*other.flag = (&other == &c) == own;
            // Each pass has its own path, such as /debug/songs-off.tsv and then
            // /debug/songs-on.tsv, so no count carries over from an earlier pass.
            const std::string path = "/debug/" + std::string(c.name) + (own ? "-on" : "-off") + ".tsv";
            // A header without rows is enough, as only the request is checked and not what the
            // service makes of the table.
            server.Set(path, {"itemID\n", 0});
            auto& object = scene.CreateObject(c.name);
            frames.RunService(c.make(object, server.Url(path)));
            EXPECT_EQ(server.CountsOf(path).gets > 0, own);
            // The service goes before the next pass creates another of its kind, and the frame
            // after gives the removal time to happen.
            Engine::Destroy(&object);
            frames.Frame();
        }
    }
    Engine::Device::SetInternetReachable(false);
    for (const Case& c : cases) switches.*c.flag = false;
    SongDataConfigAsset::ResetInstance();
}

}  // namespace
}  // namespace Cadenzo
