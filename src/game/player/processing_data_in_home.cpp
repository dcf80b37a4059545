/*
 * Turns requests for later home-screen actions into entries on the player profile and reads their
 * payloads back. Each creator passes an id, a time offset and optional JSON text to Queue, which
 * takes priority and stacking from the order table and registers the entry. On the way back,
 * TryReadData reaches ReadText through the ReadPayload overload for its type. The queue itself
 * lives in the profile singleton.
 */
#include "game/player/processing_data_in_home.h"

#include "game/player/user_data_profile.h"
#include "kit/saves/save_json.h"
#include "kit/time/timer.h"

#include <map>

namespace Cadenzo {

namespace {

const std::map<std::string_view, ProcessOrder>& PROCESS_ORDER() {
    // Built on the first call. The string_view keys stay valid because they refer to constants
    // that last for the whole program.
    static const std::map<std::string_view, ProcessOrder> table = {
        {ProcessingDataInHome::RATING, {-1, false}},           {ProcessingDataInHome::LEVEL_UPGRADE, {0, true}},
        {ProcessingDataInHome::REWARD_SONG_TRIAL, {1, true}},  {ProcessingDataInHome::TRIAL_REWARD, {2, false}},
        {ProcessingDataInHome::TOUCH_SENCITIVITY, {3, false}},
    };
    return table;
}

template <class Payload>
std::string PayloadText(const Payload& payload) {
    return GameKit::SaveJson::Write(payload).Dump();
}

void Queue(std::string_view processId, std::int64_t timeOffset, std::string data) {
    const ProcessOrder order = ProcessingDataInHome::GetProcessOrder(processId);
    UserDataProfile& profile = UserDataProfile::Instance();
    // Has to come before the registration, or it would remove the new entry too. Two rating
    // requests leave one entry, two level-ups leave both; an unknown id counts as non-stacking.
    if (!order.canStack) profile.RemoveProcessingDataInHome(processId);
    ProcessingDataInHome entry;
    entry.processId = std::string(processId);
    entry.order = order.order;
    // The offset separates entries made in the same tick: level-ups to 4 and 5 at tick T get T+4
    // and T+5.
    entry.timeID = GameKit::Timer::CurrentUtcTime().Ticks() + timeOffset;
    entry.data = std::move(data);
    profile.RegisterProcessingDataInHome(entry);
}

template <class Payload>
bool ReadText(std::string_view text, Payload& into) {
    const auto json = Engine::Json::TryParse(text);
    if (!json || !json->IsObject()) return false;
    // Reads into a fresh object, so a failed read leaves the caller's payload untouched and a good
    // one carries over none of its old values.
    Payload fresh;
    if (!GameKit::SaveJson::Read(*json, fresh, Engine::JsonReadPolicy::Fresh())) return false;
    into = std::move(fresh);
    return true;
}

}  // namespace

ProcessOrder ProcessingDataInHome::GetProcessOrder(std::string_view processId) {
    const auto& table = PROCESS_ORDER();
    const auto it = table.find(processId);
    return it == table.end() ? ProcessOrder{} : it->second;
}

void ProcessingDataInHome::CreateRatingProcess() { Queue(RATING, 0, {}); }

void ProcessingDataInHome::CreateLevelUpgradeProcess(int newLevel) {
    // The level is used twice, as the time offset and as the payload.
    Queue(LEVEL_UPGRADE, newLevel, PayloadText(LevelUpgradeProcess{newLevel}));
}

void ProcessingDataInHome::CreateRewardSongTrialProcess(const std::string& songId, GameMode gameMode,
                                                        const GameStats& gameStats) {
    Queue(REWARD_SONG_TRIAL, 0, PayloadText(RewardSongTrialProcess{songId, gameMode, gameStats}));
}

void ProcessingDataInHome::CreateTrialRewardProcess(const std::string& songTrialId, int trialIndex) {
    Queue(TRIAL_REWARD, 0, PayloadText(TrialRewardProcess{songTrialId, trialIndex}));
}

void ProcessingDataInHome::CreateTouchSencitivityProcess() { Queue(TOUCH_SENCITIVITY, 0, {}); }

// These overloads fix the payload types TryReadData accepts; a new type needs its own, or the call
// does not compile. The processId is not checked here, so the caller picks the type that fits it.
bool ProcessingDataInHome::ReadPayload(std::string_view text, LevelUpgradeProcess& into) {
    return ReadText(text, into);
}
bool ProcessingDataInHome::ReadPayload(std::string_view text, TrialRewardProcess& into) { return ReadText(text, into); }
bool ProcessingDataInHome::ReadPayload(std::string_view text, RewardSongTrialProcess& into) {
    return ReadText(text, into);
}

}  // namespace Cadenzo
