// The queue of actions the home song list carries out the next time it shows.

#include "engine/core/log.h"
#include "game/player/user_data_profile.h"

#include <algorithm>

namespace Cadenzo {

void UserDataProfile::RegisterProcessingDataInHome(const ProcessingDataInHome& data) {
    // A copy, so the listeners get an intact entry even if one of them removes it from the queue
    // during the event.
    const ProcessingDataInHome entry = _processingDataInHome.push_back(data);
    OnProcessingDataInHomeRegister(entry);
    Save();
}

// Removes all entries with this id, whatever their timeID, and saves even if there were none.
void UserDataProfile::RemoveProcessingDataInHome(std::string_view processId) {
    _processingDataInHome.erase_if([&](const ProcessingDataInHome& entry) { return entry.processId == processId; });
    Save();
}

// Needs both id and timeID to match, so another entry queued under the same id survives. The file
// is written only if something was removed.
void UserDataProfile::UnregisterProcessingDataInHome(std::string_view processId, std::int64_t timeID) {
    Engine::Log::Info("UnregisterProcessingDataInHome: {}", processId);
    const std::size_t removed = _processingDataInHome.erase_if(
        [&](const ProcessingDataInHome& entry) { return entry.processId == processId && entry.timeID == timeID; });
    if (removed > 0) Save();
}

// Takes the first match in queue order, not by the order field, and returns a copy that stays
// valid when the queue changes.
std::optional<ProcessingDataInHome> UserDataProfile::TryGetProcessingDataInHome(std::string_view processId) const {
    for (const auto& entry : _processingDataInHome)
        if (entry.processId == processId) return entry;
    return std::nullopt;
}

std::vector<ProcessingDataInHome> UserDataProfile::GetProcessingDataInHomeOrdered() const {
    std::vector<ProcessingDataInHome> ordered(_processingDataInHome.begin(), _processingDataInHome.end());
    // Lower order first, then lower timeID; full ties keep their queue order. Entries (2,5),
    // (1,9), (1,3) come out as (1,3), (1,9), (2,5). The queue itself isn't reordered.
    std::stable_sort(ordered.begin(), ordered.end(), [](const ProcessingDataInHome& a, const ProcessingDataInHome& b) {
        return a.order != b.order ? a.order < b.order : a.timeID < b.timeID;
    });
    return ordered;
}

}  // namespace Cadenzo
