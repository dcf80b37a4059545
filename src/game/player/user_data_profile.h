#pragma once

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/core/life.h"
#include "engine/core/stable_list.h"
#include "engine/core/task.h"
#include "game/gameplay/game_mode.h"
#include "game/online/server_profile.h"
#include "game/player/daily_free_song_data.h"
#include "game/player/daily_reward_data.h"
#include "game/player/equipped_data.h"
#include "game/player/feature_level.h"
#include "game/player/general_statistics_data.h"
#include "game/player/item_user_progress_data.h"
#include "game/player/processing_data_in_home.h"
#include "game/player/rating_data.h"
#include "game/player/skipit_data.h"
#include "game/player/song_inventory_data.h"
#include "game/player/tune_box_ad_data.h"
#include "game/player/tutorial_journey.h"
#include "kit/assets/scriptable_singleton.h"
#include "kit/saves/save_load_data.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Cadenzo {

class GameStats;
class ISongCatalogueLookup;

/// The player's saved profile: coins, skip-it items, stars, features, counters, song records, the home action
/// queue, the daily records, skin and avatar progress and the public statistics. One per process, kept in the save
/// file "UserDataProfile". Each operation that changes it raises its event, then writes the whole file before it
/// returns (unless its comment says otherwise). A failed write is logged and play goes on; the previous file stays
/// whole. Main thread only; events are synchronous and may call back into the profile.
///
/// The operations are split by subject: wallet and counters, songs, daily records, home queue, collection and
/// statistics each have their own source file.
class UserDataProfile final : public GameKit::ScriptableSingleton<UserDataProfile>,
                              public GameKit::SaveLoadRecord<UserDataProfile>,
                              public Engine::Lifetime,
                              public IServerProfile {
public:
    static constexpr std::string_view AssetPath = "UserDataProfile";
    static constexpr std::string_view FILE_NAME = "UserDataProfile";

    UserDataProfile() = default;
    UserDataProfile(const UserDataProfile&) = delete;
    /// Copies the saved members only; events, the cloud mark and running tasks stay with each object.
    UserDataProfile& operator=(const UserDataProfile& other);

    // --- events (not saved) ---
    Engine::Event<int, int> OnTotalStarChanged;
    Engine::Event<int> OnGoldChanged;
    Engine::Event<int> OnSkipitChanged;
    Engine::Event<FeatureLevel> OnFeatureChanged;
    /// A copy of the new entry: a handler may remove the entry itself.
    Engine::Event<ProcessingDataInHome> OnProcessingDataInHomeRegister;
    Engine::Event<const DailyRewardData&> OnDailyRewardResetNextDay;
    Engine::Event<const DailyFreeSongData&> OnDailyFreeSongDataChanged;
    Engine::Event<const std::string&> OnAvatarEquippedChanged;
    Engine::Event<const std::string&> OnUserNameChanged;

    // --- start and saving ---
    std::string FileName() const override { return std::string(FILE_NAME); }
    /// Loads the file (a damaged one is set aside and the profile starts from its defaults), counts this launch
    /// (saved with the next change), indexes the song records and starts the daily reward check.
    void Initialize() override;
    /// Writes the whole profile now, or once the last hold ends (below); a failure is logged and the old file is
    /// kept.
    void Save() const;
    /// Changes that belong together (a payment and what it pays for, a reward and the end of its claim) are written
    /// in one save: while a hold is open saves wait, and the last release writes once if any waited. A kill in
    /// between then leaves all of them on disk or none. Hold through SaveHold.
    void HoldSaves() { ++_saveHolds; }
    void ReleaseSaves();
    /// The catalogue the statistics look songs up in; null (the default) makes every song unknown to them.
    void SetSongCatalogue(const ISongCatalogueLookup* catalogue) { _songCatalogue = catalogue; }

    // --- cloud mark ---
    bool IsDirty() const override { return _isDirty; }
    /// A clear-to-set change adds one to the client version.
    void SetDirty(bool isDirty) override;
    int ClientVersion() const override { return _clientVersion; }
    /// Null until the cloud start sets it.
    const std::optional<std::string>& DocumentId() const { return _documentId; }
    bool IsReady() const override { return _isReady; }
    void SetIsReady(bool isReady) { _isReady = isReady; }
    /// Whether uploads are allowed now; empty until the game flow sets it.
    std::function<bool()> CanUpdateData;

    // --- cloud document (user_data_profile_cloud.cpp) ---
    static constexpr std::string_view COLLECTION_NAME = "UserProfiles";
    static constexpr std::string_view TOTAL_SCORE_LIFE_TIME_KEY = "totalScoreLifeTime";
    static constexpr std::string_view TOTAL_SCORE_DAILY_UTC_KEY = "totalScoreDailyUtc";
    static constexpr std::string_view TOTAL_SCORE_WEEKLY_UTC_KEY = "totalScoreWeeklyUtc";
    static constexpr std::string_view TOTAL_SCORE_DAILY_LOCAL_TIME_KEY = "totalScoreDailyLocalTime";
    static constexpr std::string_view TOTAL_SCORE_WEEKLY_LOCAL_TIME_KEY = "totalScoreWeeklyLocalTime";
    static constexpr std::string_view TIME_DAILY_UTC_KEY = "timeDailyUtc";
    static constexpr std::string_view TIME_WEEKLY_UTC_KEY = "timeWeeklyUtc";
    static constexpr std::string_view TIME_DAILY_LOCAL_TIME_KEY = "timeDailyLocalTime";
    static constexpr std::string_view TIME_WEEKLY_LOCAL_TIME_KEY = "timeWeeklyLocalTime";
    static constexpr std::string_view COUNTRY_CODE_KEY = "countryCode";

    IServerAdapter* ServerAdapter() const override { return _serverAdapter; }
    void SetServerAdapter(IServerAdapter* adapter) override { _serverAdapter = adapter; }
    float UpdateIntervalSeconds() const override { return 10; }
    std::string CollectionName() const override { return std::string(COLLECTION_NAME); }
    bool IsVersionCheckRequired() const override { return true; }
    std::string CurrentDeviceId() const override;
    std::int64_t CurrentTimestamp() const override;
    Engine::Json GetData() const override;
    bool CanUpdateNow() const override { return CanUpdateData && CanUpdateData(); }
    /// The statistics as the cloud holds them: only the members other players see.
    static Engine::Json CloudStatistics(const GeneralStatisticsData& statistics);
    /// Once per launch after the sign-in: compares with the cloud copy, sends it when it differs (not on the
    /// first launch), draws a name number when there is none, then lets the pushes begin.
    Engine::Task<> InitializeCloudProfile();
    /// Starts a push now, without waiting for it.
    void ForceUpdateData();
    /// Takes a new display name with the next number for it; false (changing nothing) for an empty name or when
    /// the counter cannot be reached.
    Engine::Task<bool> TryUpdateUserName(std::string name);

    // --- wallet, features and counters ---
    int Gold() const { return _gold; }
    int Skipit() const { return _skipit; }
    int TotalStar() const { return _totalStar; }
    FeatureLevel GetFeatureLevel() const { return _featureLevel; }
    bool IsPaidUser() const { return _isPaidUser; }
    /// Empty when none.
    std::string_view LastSongIdPlayed() const { return _lastSongIdPlayed ? std::string_view(*_lastSongIdPlayed) : ""; }
    int TotalSongStarted() const { return _totalSongStarted; }
    /// Starts in a mode in which the song had no score yet (the saved counter).
    int TotalSongStartedUnique() const { return _totalSongStartedUnique; }
    int SessionPlayCount() const { return _sessionPlayCount; }
    /// True during the first launch.
    bool IsNewUser() const { return _sessionPlayCount < 2; }
    bool HasDuetFeature() const { return HasFlag(_featureLevel, FeatureLevel::DualMode); }
    bool HasSkipitFeature() const { return HasFlag(_featureLevel, FeatureLevel::Skipit); }
    bool HasCoinFeature() const { return HasFlag(_featureLevel, FeatureLevel::Coin); }

    /// No floor: a negative value spends and the balance may go below 0.
    void AddGold(int value);
    /// False with the missing amount, changing nothing, when the balance is short.
    bool TrySpendGold(int value, int& goldShortage);
    /// Never below 0.
    void AddSkipit(int value);
    void AddStar(int value);
    void AddFeature(FeatureLevel added);
    void SetIsPaidUser(bool isPaid);
    void SetLastSongIdPlayed(const std::string& songId);
    void IncrementTotalSongStarted(const std::string& songId, GameMode mode);

    // --- held records (callers may change a record and then Save) ---
    Engine::StableList<SongInventoryData>& SongDatas() { return _songDatas; }
    const Engine::StableList<SongInventoryData>& SongDatas() const { return _songDatas; }
    TutorialJourney& GetTutorialJourney() { return _tutorialJourney; }
    DailyRewardData& GetDailyRewardData() { return _dailyRewardData; }
    EquippedData& GetEquippedData() { return _equippedData; }
    GeneralStatisticsData& GetGeneralStatisticsData() { return _generalStatisticsData; }
    const GeneralStatisticsData& GetGeneralStatisticsData() const { return _generalStatisticsData; }
    DailyFreeSongData& GetDailyFreeSongData() { return _dailyFreeSongData; }
    TuneBoxAdData& GetTuneBoxAdData() { return _tuneBoxAdData; }
    RatingData& GetRatingData() { return _ratingData; }
    SkipitData& GetSkipitData() { return _skipitData; }

    // --- songs ---
    /// Null without a record. The record stays where it is while the list grows.
    SongInventoryData* GetSongData(std::string_view songId);
    const SongInventoryData* GetSongData(std::string_view songId) const;
    bool HasOwnSong(std::string_view songId) const { return GetSongData(songId) != nullptr; }
    /// Adds an empty record when there is none; not saved.
    SongInventoryData& GetOrAddSongData(const std::string& songId);
    SongInventoryData& BuySong(const std::string& songId, GameMode mode);
    bool IsSongBought(std::string_view songId, GameMode mode) const;
    bool IsBoughtSong(std::string_view songId, GameMode mode) const { return IsSongBought(songId, mode); }
    bool IsSongPlayedYet(std::string_view songId, GameMode mode) const { return GetSongScore(songId, mode) > 0; }
    int GetSongStar(std::string_view songId, GameMode mode) const;
    int GetSongMedal(std::string_view songId, GameMode mode) const;
    int GetSongSumStarAndMedal(std::string_view songId, GameMode mode) const;
    int GetSongScore(std::string_view songId, GameMode mode) const;
    /// The number of song records (bought or played); not the saved counter TotalSongStartedUnique.
    int TotalSongUniqueStarted() const { return int(_songDatas.size()); }
    /// (song, mode) pairs with a score above 0.
    int GetTotalSongStartedAllModes() const;
    /// Turns a finished run into lasting progress; answers the mode's record after the update.
    SongStatsData& UpdateSongProgress(const std::string& songId, const GameStats& gameStats, GameMode mode);

    // --- statistics ---
    void InitializeGeneralStatisticsData(const ISongCatalogueLookup* songDataConfig, const std::string& userId,
                                         const LocationData& location);
    void ReCalculateGeneralStatisticsData(const ISongCatalogueLookup* songDataConfig);
    void UpdateGeneralStatisticsData(const std::string& songId, GameMode gameMode, const GameStats& gameStats,
                                     const ISongCatalogueLookup* songDataConfig);
    bool HasLocationData(std::string& countryCode, std::string& city) const;

    // --- home action queue ---
    void RegisterProcessingDataInHome(const ProcessingDataInHome& data);
    /// Removes every entry with that id; saves in every case.
    void RemoveProcessingDataInHome(std::string_view processId);
    /// Removes the entries with that id and time; saves only when one was removed.
    void UnregisterProcessingDataInHome(std::string_view processId, std::int64_t timeID);
    bool HasAnyProcessingDataInHome() const { return !_processingDataInHome.empty(); }
    /// A copy of the first entry with that id, in queue order.
    std::optional<ProcessingDataInHome> TryGetProcessingDataInHome(std::string_view processId) const;
    /// A sorted copy: by order, then time, queue order between equals.
    std::vector<ProcessingDataInHome> GetProcessingDataInHomeOrdered() const;

    // --- daily, tune-box, rating and skip-it records ---
    /// Resets the daily reward at the first check of each local day, now and at every local midnight while the
    /// process lives. Started by Initialize.
    Engine::Task<> CheckDailyRewardResetNextDay();
    void UpdateNextDailyReward(std::int64_t epoch);
    /// Does not save: the caller adds the coins right after.
    void IncrementDailyRewardIndex(std::optional<std::int64_t> epoch = std::nullopt);
    void UpdateDailyFreeSong(const std::string& songId);
    bool IsDailyFreeSong(std::string_view songId, GameMode mode) const;
    /// Starts a new tune-box day when needed; does not save.
    void CheckTuneBoxAdData();
    void IncrementTuneBoxAdData();
    void IncrementTuneBoxAdRewardClaimed();
    void IncrementRatingCheckCount();
    void ResetRatingCheckCount();
    void SetRatingFirstTimeRating(bool value);
    void SetRated(bool value);
    int GetSkipitDataInCurrentSession() const;
    void IncrementSessionSkipitCount();

    // --- skins, avatars and equipped items ---
    void EquipSkin(const std::string& skinId);
    void EquipAvatar(const std::string& avatarId);
    const SkinUserProgressData* GetSkinUserProgressData(std::string_view skinId) const;
    bool IsSkinUnlocked(std::string_view skinId) const;
    void UnlockSkin(const std::string& skinId);
    /// The new count; does not save.
    int IncrementSkinAdProgress(const std::string& skinId);
    int GetSkinAdProgress(std::string_view skinId) const;
    const AvatarUserProgressData* GetAvatarUserProgressData(std::string_view avatarId) const;
    bool IsAvatarUnlocked(std::string_view avatarId) const;
    void UnlockAvatar(const std::string& avatarId);
    /// The new count; does not save.
    int IncrementAvatarAdProgress(const std::string& avatarId);
    int GetAvatarAdProgress(std::string_view avatarId) const;

    static constexpr auto Fields() {
        using P = UserDataProfile;
        return Engine::Fields(
            Engine::Field("clientVersion", &P::_clientVersion), Engine::Field("documentId", &P::_documentId),
            Engine::Field("sessionPlayCount", &P::_sessionPlayCount),
            Engine::Field("generalStatisticsData", &P::_generalStatisticsData),
            Engine::Field("lastSongIdPlayed", &P::_lastSongIdPlayed),
            Engine::Field("totalSongStarted", &P::_totalSongStarted),
            Engine::Field("totalSongStartedUnique", &P::_totalSongStartedUnique),
            Engine::Field("totalStar", &P::_totalStar), Engine::Field("gold", &P::_gold),
            Engine::Field("skipit", &P::_skipit), Engine::Field("featureLevel", &P::_featureLevel),
            Engine::Field("isPaidUser", &P::_isPaidUser), Engine::Field("songDatas", &P::_songDatas),
            Engine::Field("processingDataInHome", &P::_processingDataInHome),
            Engine::Field("tutorialJourney", &P::_tutorialJourney),
            Engine::Field("dailyRewardData", &P::_dailyRewardData), Engine::Field("equippedData", &P::_equippedData),
            Engine::Field("skipitData", &P::_skipitData), Engine::Field("dailyFreeSongData", &P::_dailyFreeSongData),
            Engine::Field("tuneBoxAdData", &P::_tuneBoxAdData), Engine::Field("ratingData", &P::_ratingData),
            Engine::Field("skinUserProgressData", &P::_skinUserProgressData),
            Engine::Field("avatarUserProgressData", &P::_avatarUserProgressData));
    }

private:
    void RebuildSongDictionary();
    /// The first item with that id, or null; const when the list is.
    template <class List>
    static auto* FindItem(List& items, std::string_view id);
    template <class Item>
    static Item& FindOrAddItem(Engine::StableList<Item>& items, const std::string& id);

    // Saved, in file order. Named as their keys.
    int _clientVersion = 0;
    std::optional<std::string> _documentId;
    int _sessionPlayCount = 0;
    GeneralStatisticsData _generalStatisticsData;
    std::optional<std::string> _lastSongIdPlayed;
    int _totalSongStarted = 0;
    int _totalSongStartedUnique = 0;
    int _totalStar = 0;
    int _gold = 0;
    int _skipit = 0;
    FeatureLevel _featureLevel = FeatureLevel::None;
    bool _isPaidUser = false;
    Engine::StableList<SongInventoryData> _songDatas;
    Engine::StableList<ProcessingDataInHome> _processingDataInHome;
    TutorialJourney _tutorialJourney;
    DailyRewardData _dailyRewardData;
    EquippedData _equippedData;
    SkipitData _skipitData;
    DailyFreeSongData _dailyFreeSongData;
    TuneBoxAdData _tuneBoxAdData;
    RatingData _ratingData;
    Engine::StableList<SkinUserProgressData> _skinUserProgressData;
    Engine::StableList<AvatarUserProgressData> _avatarUserProgressData;

    // Run-time state.
    std::map<std::string, SongInventoryData*, std::less<>> _songDict;
    const ISongCatalogueLookup* _songCatalogue = nullptr;
    bool _isDirty = false;
    bool _isReady = false;
    int _saveHolds = 0;
    mutable bool _saveWaiting = false;
    IServerAdapter* _serverAdapter = nullptr;
};

}  // namespace Cadenzo
