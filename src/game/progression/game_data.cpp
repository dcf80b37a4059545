/*
 * Applies the rules for unlocking songs, offering trial songs and reading the game's remote
 * settings. Settings go through Remote, which falls back to built-in defaults. The unlock calls
 * meet in TryToUnlockSong, which changes the player profile; UnlockThen adds a follow-up step that
 * runs only on success. TryShowTrialReward and GetWeightedRandomTuneBox only read the profile and
 * leave acting on the answer to the caller.
 */
#include "game/progression/game_data.h"
#include "game/player/save_hold.h"

#include "engine/core/log.h"
#include "game/ads/rewarded_video.h"
#include "game/catalogue/player_profile_access.h"
#include "game/catalogue/song_data_config_asset.h"
#include "game/config/firebase_config.h"
#include "game/flow/main_thread.h"
#include "game/gameplay/game_stats.h"
#include "game/navigation/message_popup_args.h"
#include "game/navigation/ui_view_name.h"
#include "game/progression/offer_manager.h"
#include "game/progression/trial_song_manager.h"
#include "kit/views/ui_view_manager.h"

#include <fmt/format.h>

#include <algorithm>

namespace Cadenzo {
namespace {

// The defaults are static because a reference is returned; a local object would be gone by the
// time the caller reads it.
const FirebaseConfigData& Remote() {
    static const FirebaseConfigData defaults;
    const FirebaseConfig* config = FirebaseConfig::Instance();
    return config ? config->Data() : defaults;
}

/// What the video handler leaves for the waiting unlock; it outlives a caller that gave up.
struct VideoOutcome {
    // Kept apart from success so that a failed video also ends the wait.
    bool recorded = false;
    bool success = false;
    bool isRW = false;
};

void ShowNotEnoughCoins() {
    auto* views = Toolkit::UIView::UIViewManager::Instance();
    if (!views) return;
    views->PushView(std::string(UIViewName::UIMessagePopup),
                    {UIMessagePopup::MessagePopupArgs{
                        "NOT ENOUGH RESOURCE", "You don't have enough coins to unlock this song.", "OK", {}}});
}

}  // namespace

void GameData::Initialize() const {
    Engine::Log::Info(fmt::format("GameData.Initialize: defaultGame={0}, DualCondition={1}",
                                  Engine::EnumToString(DefaultGameMode()), GameConfig().DualCondition));
}

bool GameData::IsDuetDefault() const { return Remote().defaultGame == 1; }

void GameData::FallbackDefaultGameToSingle() const {
    Engine::Log::Warning("GameData: Dual tutorial not found. Falling back default game to Single.");
    // The change goes into the shared configuration, so each later IsDuetDefault call reads 0 from
    // it.
    if (FirebaseConfig* config = FirebaseConfig::Instance()) config->Data().defaultGame = 0;
}

const GameConfigFirebase& GameData::GameConfig() const { return Remote().GameConfig; }
const AdConfigFirebase& GameData::AdConfig() const { return Remote().AdConfig; }
OfferManager* GameData::OfferConfig() const { return OfferManager::Instance(); }

int GameData::GetDailyCoinRewardAmount(int dailyRewardIndex) {
    return dailyRewardIndex == 1 ? Remote().GameConfig.CoinDailyReward : Remote().GameConfig.CoinDailyBonus;
}

// 5 collected gives 3 stars and 2 medals; 2 gives 2 stars and no medal.
std::pair<int, int> GameData::GetStarAndMedal(int starCollected) {
    return {std::min(starCollected, 3), std::max(starCollected - 3, 0)};
}

std::pair<int, int> GameData::GetStarAndMedalFromGameStats(const GameStats& gameStats) {
    return GetStarAndMedal(gameStats.StarCollected());
}

Engine::Task<UnlockSongResult> GameData::TryToUnlockSong(const SongConfig& song, GameMode mode, std::string location,
                                                         Engine::CancellationToken token) {
    IPlayerProfileAccess* profile = PlayerProfileAccess::Get();
    if (!profile) co_return UnlockSongResult{};
    // These checks come before the lock type is read, so a song the player can already play costs
    // neither a video nor coins.
    if (song.IsFreeLock(mode) || profile->IsDailyFreeSong(song.songId, mode) ||
        profile->IsSongBought(song.songId, mode))
        co_return UnlockSongResult{true, false};

    const SongUnlockType lock = song.GetUnlockTypeEnumByMode(mode);
    if (lock == SongUnlockType::Ad) {
        AdContext context = AdContext::Empty();
        context.Location = location;
        // Analytics name the catalogue's unlock-type column, the same in both modes.
        context.SongConfig = {song.songId, song.songName, song.unlockType.empty() ? "NULL" : song.unlockType};
        context.SongMode = Engine::EnumToString(mode);
        context.Reward = "song_unlock";
        context.SongOrder = "NULL";
        context.SongPlayType = "trial";
        // Shared between this coroutine and the video handler: whichever finishes last frees it,
        // so a late answer still has a place to write after a cancelled wait.
        auto outcome = std::make_shared<VideoOutcome>();
        // The handler copies the song's id and mode instead of keeping the song reference, since
        // it may run after this coroutine has ended.
        RewardedVideo::ShowRewardedAd(std::move(context),
                                      [outcome, songId = song.songId, mode](RewardedVideoResult result) {
                                          auto record = [outcome, songId, mode, result] {
                                              if (result.isSuccess)
                                                  if (IPlayerProfileAccess* owner = PlayerProfileAccess::Get())
                                                      owner->BuySong(songId, mode);
                                              outcome->success = result.isSuccess;
                                              outcome->isRW = !result.isUseSkipit;
                                              // Set last: once the waiting coroutine sees it, the
                                              // song is bought and the other two fields are final.
                                              outcome->recorded = true;
                                          };
                                          // A skip-it item pays on the main thread, inside the write that spends it:
                                          // the song joins that write. A video's answer may come from the ad back end's
                                          // thread and is acted on at the next frame; both whether or not anyone still
                                          // waits.
                                          if (result.isUseSkipit)
                                              record();
                                          else
                                              MainThread::Do(std::move(record));
                                      });
        co_await Engine::Until([outcome] { return outcome->recorded; }, token);
        co_await Engine::Frames(2, token);
        co_return UnlockSongResult{outcome->success, outcome->isRW};
    }
    // This branch has no co_await, so a cancelled token cannot stop it between taking the coins
    // and adding the song.
    if (lock == SongUnlockType::Gold) {
        bool bought = false;
        {
            // The coins and the song reach the disk in one write.
            const SaveHold hold(profile);
            // The song is bought only if the coins were really taken. The hold ends with this
            // block, before the popup is shown.
            bought = profile->TrySpendGold(song.GetUnlockValueByMode(mode));
            if (bought) profile->BuySong(song.songId, mode);
        }
        if (bought) co_return UnlockSongResult{true, false};
        ShowNotEnoughCoins();
        co_return UnlockSongResult{};
    }
    // A lock that is neither Ad nor Gold ends here, without a popup.
    co_return UnlockSongResult{};
}

Engine::Task<UnlockSongResult> GameData::TryToUnlockSongAndUpdateStats(const SongConfig& song, GameMode mode,
                                                                       const GameStats& gameStats,
                                                                       Engine::CancellationToken token) {
    // A copy of the run: the video may pay after the caller has let its own go.
    std::function<void()> record = [songId = song.songId, mode, stats = gameStats] {
        if (IPlayerProfileAccess* profile = PlayerProfileAccess::Get())
            profile->UpdateSongProgress(songId, stats, mode);
    };
    // The record function moves into UnlockThen's own parameter and so lives as long as that task,
    // not just as long as this call.
    return UnlockThen(song, mode, std::move(record), std::move(token));
}

Engine::Task<UnlockSongResult> GameData::UnlockThen(const SongConfig& song, GameMode mode,
                                                    std::function<void()> onUnlocked, Engine::CancellationToken token) {
    const UnlockSongResult result = co_await TryToUnlockSong(song, mode, "home", std::move(token));
    // Runs after the purchase is in the profile. A song that was free or bought already also
    // counts as success, so its progress is updated too.
    if (result.isSuccess) onUnlocked();
    co_return result;
}

// Narrows down in steps: rows for the current number of started songs, the first row that fits the
// song just played, the tier for the score, then the song itself. A miss at any step returns
// false, and callers should go by that result, not by the output arguments.
bool GameData::TryShowTrialReward(int score, const SongConfig& lastSongPlayed, const SongConfig*& songReward,
                                  int& trialIndex) const {
    songReward = nullptr;
    trialIndex = -1;
    const IPlayerProfileAccess* profile = PlayerProfileAccess::Get();
    const int n = profile ? profile->TotalSongStartedUnique() : 0;
    const TrialSongManager* manager = TrialSongManager::Instance();
    Engine::Log::Info(fmt::format("TryShowTrialReward: {0} currentSongStart: {1}",
                                  manager ? std::to_string(manager->TrialSongs().size()) : std::string(), n));
    if (!manager || manager->TrialSongs().empty()) return false;

    std::vector<const TrialSongData*> candidates;
    // The count must match exactly: a row with SongStart 5 is considered at 5 started songs, not
    // at 4 or 6.
    for (const TrialSongData& row : manager->TrialSongs())
        if (row.SongStart == n) candidates.push_back(&row);
    if (candidates.empty()) return false;
    Engine::Log::Info(fmt::format("Song Passed: {0}", candidates.size()));

    // The id is needed as a number to compare with SongPlayId. One that does not parse ends the
    // search, even for rows that go by difficulty.
    const auto playedId = Engine::TryParseInt(lastSongPlayed.songId);
    if (!playedId) return false;
    const TrialSongData* match = nullptr;
    for (const TrialSongData* row : candidates) {
        // A row without listed songs matches by difficulty; otherwise the played song must be in
        // its list. The first match in table order is final: if its tiers do not fit, no later row
        // is tried.
        const bool matches = row->SongPlayId.empty() ? int(lastSongPlayed.difficulty) == int(row->SongDifficulty)
                                                     : std::find(row->SongPlayId.begin(), row->SongPlayId.end(),
                                                                 *playedId) != row->SongPlayId.end();
        if (matches) {
            match = row;
            break;
        }
    }
    if (!match) return false;
    Engine::Log::Info("trialPassed: " + match->Id);

    // Walking down and overwriting leaves the lowest position whose ScoreTier is at least the
    // score. With tiers 100, 200, 300 a score of 150 sets 2, then 1, and ends at 1; a score of 350
    // fits none and gives no offer.
    int tier = -1;
    for (int i = int(match->RewardSongTrial.size()) - 1; i >= 0; --i)
        if (match->RewardSongTrial[std::size_t(i)].ScoreTier >= score) tier = i;
    if (tier < 0) return false;

    SongDataConfigAsset* catalogue = SongDataConfigAsset::Instance();
    songReward = catalogue
                     ? catalogue->GetSongConfig(std::to_string(match->RewardSongTrial[std::size_t(tier)].TrialSong))
                     : nullptr;
    if (!songReward) return false;
    // Without a profile ownership cannot be checked, so nothing is offered. trialIndex is still -1
    // here and is set only on success.
    if (!profile || profile->HasOwnSong(songReward->songId)) return false;
    trialIndex = tier;
    return true;
}

// The first threshold passed decides, starting with extreme, so a high extreme average outweighs
// the other two. The comparisons are strict: an extreme average of exactly 97000 moves on to the
// hard check. Without a profile the last row applies.
std::vector<int> GameData::GetWeightedRandomTuneBox() const {
    const IPlayerProfileAccess* profile = PlayerProfileAccess::Get();
    if (profile && profile->AvgExtremeScore() > 97000) return {15, 50, 35};
    if (profile && profile->AvgHardScore() > 72750) return {15, 35, 60};
    if (profile && profile->AvgNormalScore() > 48500) return {1, 19, 80};
    return {0, 5, 95};
}

}  // namespace Cadenzo
