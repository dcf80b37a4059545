/*
 * Turns a hardware score into a quality level and announces it. Awake sorts the profile table,
 * ApplyQuality gets the score from the comparison component and lets Choose pick a profile, and
 * QualityLevel stores the index. Choose relies on the descending order made in Awake.
 */
#include "kit/hardware/auto_quality_by_hardware_info.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "kit/hardware/hardware_comparison_method.h"

#include <algorithm>

namespace GameKit {

void QualityLevel::Set(int level) {
    if (level == _current) return;
    // Stored before the event is raised, so a listener that reads Current already sees the new
    // level.
    _current = level;
    Changed().Invoke(level);
}

Engine::Event<int>& QualityLevel::Changed() {
    static Engine::Event<int> changed;
    return changed;
}

std::vector<ProfileQuality> AutoQualityByHardwareInfo::DefaultProfiles() {
    return {{ProfileRange::Low, 1.0f, 0}, {ProfileRange::Middle, 1.2f, 1}, {ProfileRange::High, 1.4f, 2}};
}

void AutoQualityByHardwareInfo::SortByRange(std::vector<ProfileQuality>& profiles) {
    std::stable_sort(profiles.begin(), profiles.end(),
                     [](const ProfileQuality& a, const ProfileQuality& b) { return int(a.range) > int(b.range); });
}

const ProfileQuality* AutoQualityByHardwareInfo::Choose(std::span<const ProfileQuality> sorted, float score) {
    if (sorted.empty()) return nullptr;
    // With the default thresholds in the order 1.4, 1.2, 1.0, a score of 1.3 passes over High and
    // takes Middle. A score of 0.8 reaches none and falls back to Low, the last entry.
    for (const auto& profile : sorted)
        if (profile.score <= score) return &profile;
    return &sorted.back();
}

void AutoQualityByHardwareInfo::Awake() {
    if (profileQualities.empty()) return;
    SortByRange(profileQualities);
    if (callOnAwake) ApplyQuality();
}

int AutoQualityByHardwareInfo::ApplyQuality() {
    if (profileQualities.empty()) return -1;
    const auto* comparison = GetGameObject().GetComponent<HardwareComparisonMethod>();
    if (!comparison) {
        Engine::Log::Error("AutoQualityByHardwareInfo needs a HardwareComparisonMethod on '{}'",
                           GetGameObject().Name());
        return -1;
    }
    const float score = comparison->Benchmark(SimpleHardwareInfo::CurrentHardware());
    const ProfileQuality* chosen = Choose(profileQualities, score);
    QualityLevel::Set(chosen->qualityProflieIndex);
    return chosen->qualityProflieIndex;
}

}  // namespace GameKit
