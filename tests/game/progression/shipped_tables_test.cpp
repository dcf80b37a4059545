/*
 * Runs the services on the shipped tables and then checks that what they loaded fits together. The
 * services are built under one inactive root, switched on together and started by a holder, and
 * nothing is read until the holder reports that they are done. The checks then follow ids from one
 * table into another, such as trial and daily songs into the song catalogue, and try lookups just
 * inside and beyond their ranges. A log made before loading gathers problems along the way and
 * must be empty at the end.
 */
#include "engine/platform/resources.h"
#include "engine/scene/scene.h"
#include "game/catalogue/avatar_data.h"
#include "game/catalogue/avatar_manager.h"
#include "game/catalogue/catalogue_song_lookup.h"
#include "game/catalogue/character_manager.h"
#include "game/catalogue/discovery_data.h"
#include "game/catalogue/discovery_manager.h"
#include "game/catalogue/fake_player_profile.h"
#include "game/catalogue/home_filter_manager.h"
#include "game/catalogue/skin_data.h"
#include "game/catalogue/song_manager.h"
#include "game/catalogue/table_fixture.h"
#include "game/progression/daily_free_song_manager.h"
#include "game/progression/game_data.h"
#include "game/progression/level_data.h"
#include "game/progression/level_reward_manager.h"
#include "game/progression/medal_asset_level.h"
#include "game/progression/offer_manager.h"
#include "game/progression/trial_song_manager.h"
#include "kit/startup/services_holder.h"

#include <gtest/gtest.h>

namespace Cadenzo {
namespace {

// Turns the holder's completion hook into a flag that the frame loop can poll.
class QuietHolder final : public GameKit::ServicesHolder {
public:
    bool allDone = false;

protected:
    void OnAllServicesInited() override {
        // The base hook runs first, so the flag rises after the holder's own completion work has
        // returned.
        ServicesHolder::OnAllServicesInited();
        allDone = true;
    }
};

TEST(ShippedTables, EveryTableLoadsOfflineWithoutAWarningAndFeedsItsRules) {
    Testing::BuiltAssets assets;
    Testing::Frames frames;
    Testing::InstalledProfile profile;
    Testing::TableLog log;
    // These tables live in process-wide instances. Without the resets, data left by an earlier
    // test could be checked in place of the shipped tables.
    SongDataConfigAsset::ResetInstance();
    HomeFilterManager::Reset();
    for (auto* reset : {&GameData::DestroyInstance, &LevelData::DestroyInstance, &SkinData::DestroyInstance,
                        &AvatarData::DestroyInstance})
        reset();

    auto& root = frames.StartScene().CreateObject("Services");
    // The root stays off until each service has its component and name, so none of them becomes
    // active in a half-built tree. Init follows the switch-on.
    root.SetActive(false);
    auto& holder = root.AddComponent<QuietHolder>();
    root.CreateChild("Songs").AddComponent<SongManager>().SetServiceName("SongManager");
    root.CreateChild("Levels").AddComponent<LevelRewardManager>().SetServiceName("LevelRewardManager");
    root.CreateChild("Trials").AddComponent<TrialSongManager>().SetServiceName("TrialSongManager");
    root.CreateChild("Daily").AddComponent<DailyFreeSongManager>().SetServiceName("DailyFreeSongManager");
    root.CreateChild("Offers").AddComponent<OfferManager>().SetServiceName("OfferManager");
    root.CreateChild("Discovery").AddComponent<DiscoveryManager>().SetServiceName("DiscoveryManager");
    root.CreateChild("Filters").AddComponent<HomeFilterManager>().SetServiceName("HomeFilterManager");
    root.CreateChild("Skins").AddComponent<CharacterManager>().SetServiceName("CharacterManager");
    root.CreateChild("Avatars").AddComponent<AvatarManager>().SetServiceName("AvatarManager");
    root.SetActive(true);
    holder.Init();
    // A fatal check, because the code below dereferences service instances and reads their tables.
    // The limit keeps a service that never finishes from hanging the test.
    ASSERT_TRUE(frames.RunUntil([&] { return holder.allDone; }, 3000));

    SongDataConfigAsset& songs = *SongDataConfigAsset::Instance();
    EXPECT_TRUE(songs.InvalidItems().empty());
    const auto& levels = LevelRewardManager::Instance()->LevelRewards();
    // Fatal as well, since front() on an empty list is undefined. Two rows mean that there is at
    // least one level beyond the starting one.
    ASSERT_GE(levels.size(), 2u);
    EXPECT_EQ(0, levels.front().LevelId);
    EXPECT_TRUE(LevelData::Instance().ClaimLevelReward(0, true)) << "level 0 is claimed at every launch";
    // A trial names its song by number while the catalogue is asked by text, so a tier with 104 is
    // looked up as "104".
    for (const TrialSongData& trial : TrialSongManager::Instance()->TrialSongs())
        for (const TrialRewardSongData& tier : trial.RewardSongTrial)
            EXPECT_NE(nullptr, songs.GetSongConfig(std::to_string(tier.TrialSong))) << tier.TrialSong;
    // An empty list would let the loop below pass without checking a single song.
    ASSERT_FALSE(DailyFreeSongManager::Instance()->DailyFreeSongs().empty());
    for (const DailyFreeSongItemData& day : DailyFreeSongManager::Instance()->DailyFreeSongs())
        EXPECT_NE(nullptr, songs.GetSongConfig(day.SongId)) << day.SongId;
    EXPECT_FALSE(OfferManager::Instance()->ShopItems().empty());
    const DiscoveryManager& discovery = *DiscoveryManager::Instance();
    EXPECT_EQ(7u, discovery.CategoryTypesActive().size());
    // an artist or genre without song ids is matched by name: a band name the game splits would list nothing
    for (const auto* items : {&discovery.Albums(), &discovery.Artists(), &discovery.Genres(), &discovery.Playlists()})
        for (const CategoryItem& item : *items)
            EXPECT_FALSE(DiscoveryData::GetSongConfigsByCategoryItem(item).empty()) << item.Id << " " << item.Title;
    // The first row has to be the "All" filter; a reordered table fails here.
    EXPECT_EQ("All", HomeFilterManager::HomeFilterConfigs().front().filter);
    EXPECT_GE(SkinData::Instance().GetAllSkinsCommerical().size(), 2u);
    ASSERT_NE(nullptr, SkinData::Instance().GetSkinDefault());
    EXPECT_TRUE(SkinData::Instance().GetPlayerViewDefault());
    EXPECT_TRUE(AvatarData::Instance().GetAvatarSprite(""));
    for (const PlayerSkinConfig& skin : SkinData::Instance().GetAllSkins())
        EXPECT_TRUE(SkinData::GetPreviewPath(skin)) << skin.itemID;
    // The lookup is built straight from the resources, apart from the services started above.
    const CatalogueSongLookup lookup = CatalogueSongLookup::FromResources();
    EXPECT_EQ(int(SongDifficulty::tutorial),
              lookup.GetDifficultyByMode(songs.GetTutorialSongConfig()->songId, GameMode::Single));
    // An unknown id yields no value instead of some default difficulty, so callers must handle the
    // empty case.
    EXPECT_EQ(std::nullopt, lookup.GetDifficultyByMode("no such song", GameMode::Single));
    EXPECT_EQ(50000, lookup.GetMaxScore(0));
    EXPECT_EQ(100000, lookup.GetMaxScore(2));
    // An index past the table also yields no value; it is not clamped to the last row's score.
    EXPECT_EQ(std::nullopt, lookup.GetMaxScore(20));
    const auto medals = MedalAssetLevel::FromResources();
    EXPECT_EQ("Medals/medal_3", medals->GetMedalSprite(3));
    // Medal levels run from 0 to 3, so 4 is the first one without a sprite.
    EXPECT_EQ(std::nullopt, medals->GetMedalSprite(4));
    EXPECT_EQ("Tags/tag_extreme", medals->GetSongDifficultyTagSprite(2));
    EXPECT_EQ(std::nullopt, medals->GetSongDifficultyTagSprite(20));
    // The discovery list tags only hard and extreme songs, one below their difficulty's number.
    EXPECT_EQ("Tags/disc_tag_hard", medals->GetDiscoveryDifficultyTagSprite(int(SongDifficulty::hard)));
    EXPECT_EQ("Tags/disc_tag_extreme", medals->GetDiscoveryDifficultyTagSprite(int(SongDifficulty::extreme)));
    // Normal and tutorial songs get no tag here, so the caller has to cope with having no picture
    // to show.
    EXPECT_EQ(std::nullopt, medals->GetDiscoveryDifficultyTagSprite(int(SongDifficulty::normal)));
    EXPECT_EQ(std::nullopt, medals->GetDiscoveryDifficultyTagSprite(int(SongDifficulty::tutorial)));
    // Sprite names carry no extension, so the lookup supplies ".png". The optional may be
    // dereferenced because levels 0 to 3 all have to exist.
    for (int level = 0; level <= 3; ++level)
        EXPECT_TRUE(Engine::Resources::Find(*medals->GetMedalSprite(level), {".png"}));
    for (const auto* list : {&medals->songDifficultyTagSprites, &medals->discoveryDifficultyTagSprites})
        for (const std::string& tag : *list) EXPECT_TRUE(Engine::Resources::Find(tag, {".png"})) << tag;
    // Compared with an empty list so that a failure prints the messages themselves. It comes after
    // the lookups so that problems they raise count too.
    EXPECT_EQ(std::vector<std::string>{}, log.Problems());
    // Drops the song config so that the next test in this process does not inherit the shipped
    // catalogue.
    SongDataConfigAsset::ResetInstance();
}

}  // namespace
}  // namespace Cadenzo
