// The profile's cloud side: the document it is mirrored to, the check against the cloud copy after sign-in, and
// the change of display name.

#include "engine/core/clock.h"
#include "engine/core/json_mapping.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "game/online/unique_name_check.h"
#include "game/player/user_data_profile.h"
#include "kit/time/timer_extension.h"

namespace Cadenzo {

namespace {

using GameKit::TimerExtension;

/// Epoch seconds of the start of the day (or of the Monday) that holds `epoch`, in UTC or in local time.
std::int64_t PeriodStart(std::int64_t epoch, bool isUtc, bool week) {
    // The epoch is turned into a calendar date in the chosen zone first, because midnight and
    // Monday fall at different instants in UTC and in local time. In UTC, 700000 is Friday 9
    // January 1970, so the day start is 691200 and the week start, Monday the 5th, is 345600.
    Engine::DateTime at =
        isUtc ? TimerExtension::FromEpochToUtcDateTime(epoch) : TimerExtension::FromEpochToLocalDateTime(epoch);
    return TimerExtension::ToEpoch(week ? TimerExtension::GetStartOfWeek(at, isUtc)
                                        : TimerExtension::GetStartOfDay(at, isUtc));
}

}  // namespace

std::string UserDataProfile::CurrentDeviceId() const { return Engine::Device::UniqueId(); }

// Clock ticks, not the epoch seconds that PeriodStart works in, so the two can't be compared or
// subtracted directly.
std::int64_t UserDataProfile::CurrentTimestamp() const { return Engine::Clock::UtcNow().Ticks(); }

// Filters the serialised form rather than the object: the statistics become JSON, and the members
// are copied one by one in their order. The matching is by field name as text, so renaming one of
// these fields in its mapping makes the filter miss it without a compile error.
Engine::Json UserDataProfile::CloudStatistics(const GeneralStatisticsData& statistics) {
    Engine::Json map = Engine::ToJson(statistics);
    Engine::Json::Object kept;
    for (auto& [key, value] : map.AsObject()) {
        // These names are dropped at the top level only; a member of the same name inside a nested
        // object would be kept.
        if (key == "IsInitialized" || key == "isCollectedData" || key == "UserNameCombined") continue;
        if (value.IsObject()) {
            // A window: its best-score caches stay on the device.
            Engine::Json::Object window;
            for (auto& member : value.AsObject())
                if (member.first != "bestScoreCaches") window.push_back(member);
            kept.emplace_back(key, Engine::Json(std::move(window)));
        } else {
            kept.emplace_back(key, value);
        }
    }
    return Engine::Json(std::move(kept));
}

// Builds the document afresh on each call and changes nothing in the profile. Totals and period
// starts are repeated at the top level beside the full statistics. A window that doesn't exist
// gives a total of 0 and a start of null.
Engine::Json UserDataProfile::GetData() const {
    const GeneralStatisticsData& statistics = _generalStatisticsData;
    Engine::Json data = Engine::Json::MakeObject();
    data.Set("generalStatisticsData", CloudStatistics(statistics));
    auto total = [&](TimeType type) -> std::int64_t {
        const auto* window = statistics.GetStatsCollectedData(type);
        return window ? window->totalScore : 0;
    };
    auto start = [&](TimeType type, bool isUtc, bool week) -> Engine::Json {
        const auto* window = statistics.GetStatsCollectedData(type);
        if (!window) return nullptr;
        // The start comes from the window's own stored time, not from the current clock, so it
        // names the same period as the total sent with it.
        return PeriodStart(window->dataAtTimeEpoch, isUtc, week);
    };
    data.Set(TOTAL_SCORE_LIFE_TIME_KEY, total(TimeType::Lifetime));
    data.Set(TOTAL_SCORE_DAILY_UTC_KEY, total(TimeType::DailyUtc));
    data.Set(TOTAL_SCORE_WEEKLY_UTC_KEY, total(TimeType::WeeklyUtc));
    data.Set(TOTAL_SCORE_DAILY_LOCAL_TIME_KEY, total(TimeType::DailyLocalTime));
    data.Set(TOTAL_SCORE_WEEKLY_LOCAL_TIME_KEY, total(TimeType::WeeklyLocalTime));
    // Both flags must agree with the window type: the first picks UTC or local time, the second
    // week or day. The lifetime total has no period and so no start.
    data.Set(TIME_DAILY_UTC_KEY, start(TimeType::DailyUtc, true, false));
    data.Set(TIME_WEEKLY_UTC_KEY, start(TimeType::WeeklyUtc, true, true));
    data.Set(TIME_DAILY_LOCAL_TIME_KEY, start(TimeType::DailyLocalTime, false, false));
    data.Set(TIME_WEEKLY_LOCAL_TIME_KEY, start(TimeType::WeeklyLocalTime, false, true));
    data.Set(COUNTRY_CODE_KEY, statistics.CountryCode());
    return data;
}

// Runs in a fixed order: identity, initialised statistics, fetch, possible upload, name index,
// ready. Without an adapter it ends at once and never raises _isReady.
Engine::Task<> UserDataProfile::InitializeCloudProfile() {
    if (!_serverAdapter) {
        Engine::Log::Error("UserDataProfile: ServerAdapter is null maybe you need to register it first");
        co_return;
    }
    // Set before the fetch, which is handed the whole profile. An id that is already there is
    // kept.
    if (!_documentId || _documentId->empty()) _documentId = CurrentDeviceId();
    while (!_generalStatisticsData.IsInitialized()) co_await Engine::NextFrame();
    Engine::Log::Info("UserDataProfile: generalStatisticsData is initialized :" +
                      std::to_string(_generalStatisticsData.UserUniqueIndex()));

    // The cloud copy is only tested for existence and version here; none of its values are taken
    // over into the profile.
    auto fetched = co_await _serverAdapter->FetchData(*this);
    Engine::Log::Info("UserDataProfile: Done Fetch");
    bool upload = false;
    if (fetched && fetched->IsExists()) {
        if (fetched->GetCloudVersion() != _clientVersion) {
            Engine::Log::Warning("UserDataProfile: FetchData data version mismatch force update");
            upload = true;
        }
    } else {
        Engine::Log::Warning("UserDataProfile: FetchData data is null or not exists");
        upload = true;
    }
    // Overrides both reasons to upload. With a count of 1 and no cloud document, upload is raised
    // above and lowered again here; from 2 on it stands.
    if (_sessionPlayCount < 2) upload = false;
    // The adapter is tested again because the coroutine was suspended during the fetch, when other
    // code could run.
    if (upload && _serverAdapter) {
        // The write takes the data now; a change made while it is on its way marks the profile again.
        auto write = _serverAdapter->UpdateData(*this);
        // The flag is lowered before the wait, not after it, so that a change made during the
        // write isn't wiped out when the write ends.
        bool wasDirty = _isDirty;
        if (wasDirty) _isDirty = false;
        ServerUpdateType result = co_await write;
        Engine::Log::Info("UserDataProfile: done update data");
        // NoChange puts the mark back, but only if this call had lowered it; a profile that was
        // clean before the write isn't made dirty by it.
        if (result == ServerUpdateType::NoChange && wasDirty && !_isDirty) _isDirty = true;
    }
    // An index of 0 or less counts as not assigned. If the check fails, the index stays as it is
    // and a later run asks again.
    if (_generalStatisticsData.UserUniqueIndex() <= 0) {
        auto [ok, index] = co_await UniqueNameCheck::GetAndUpdateNameIndex(_generalStatisticsData.UserName());
        if (ok) {
            _generalStatisticsData.SetUserUniqueIndex(*this, index);
            Save();
        }
    }
    Engine::Log::Info("UserDataProfile: done fetch data ready");
    // Reached even when the fetch found nothing or the name check failed, so ready means the
    // attempt is over, not that the cloud copy matches.
    _isReady = true;
}

// Starts the write and doesn't wait: the result is dropped and _isDirty is left as it was, unlike
// the upload in InitializeCloudProfile.
void UserDataProfile::ForceUpdateData() {
    if (!_serverAdapter) return;
    auto write = _serverAdapter->UpdateData(*this);
    write.Forget();
}

// The name is taken by value because the coroutine still needs it after the wait, when the
// caller's string may be gone. Nothing in the profile changes unless the check succeeds.
Engine::Task<bool> UserDataProfile::TryUpdateUserName(std::string name) {
    if (name.empty()) co_return false;
    auto [ok, index] = co_await UniqueNameCheck::GetAndUpdateNameIndex(name);
    if (!ok) co_return false;
    // Name and index are stored together and before the event, so a listener that reads the
    // profile finds the new pair.
    _generalStatisticsData.SetUserNameAndUniqueIndex(*this, name, index);
    OnUserNameChanged.Invoke(name);
    SetDirty(true);
    Save();
    co_return true;
}

}  // namespace Cadenzo
