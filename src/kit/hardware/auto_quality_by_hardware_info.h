#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <span>
#include <vector>

namespace GameKit {

enum class ProfileRange { Low = 0, Middle = 1, High = 2 };

struct ProfileQuality {
    ProfileRange range = ProfileRange::Low;
    /// The least device score for this profile.
    float score = 0;
    /// The quality level the profile applies.
    int qualityProflieIndex = 0;
};

/// The rendering quality level chosen for this device, read by the renderer. 0 until a level is applied.
class QualityLevel final {
public:
    static int Current() { return _current; }
    static void Set(int level);
    /// Raised with the new level when it changes.
    static Engine::Event<int>& Changed();

private:
    static inline int _current = 0;
};

/// Applies the quality level of the best profile whose threshold the device's score reaches. Needs a
/// HardwareComparisonMethod on the same object.
class AutoQualityByHardwareInfo final : public Engine::Component {
public:
    /// Apply as soon as the object is created.
    bool callOnAwake = false;
    /// Sorted by range, highest first, when the component is created.
    std::vector<ProfileQuality> profileQualities = DefaultProfiles();

    /// (Low, 1.0, 0), (Middle, 1.2, 1), (High, 1.4, 2).
    static std::vector<ProfileQuality> DefaultProfiles();
    /// The first profile of `sorted` whose score is at most `score`, else the last; nullptr for an empty table.
    static const ProfileQuality* Choose(std::span<const ProfileQuality> sorted, float score);
    /// Highest range first; profiles of one range keep their order.
    static void SortByRange(std::vector<ProfileQuality>& profiles);

    /// Scores the running device, sets the chosen level and returns it; -1 with an empty table or without a
    /// comparison component (then nothing changes).
    int ApplyQuality();

protected:
    void Awake() override;
};

}  // namespace GameKit
