#pragma once

namespace Cadenzo {

/// The guiding-target ids that screens give their elements, so that a guide or a level-up step can lift them above
/// the popups while it talks about them.
struct GuidingTargetId final {
    /// The top bar's level and star progress, lifted by the star guide.
    static constexpr const char* GuidingStar = "GuidingStar";
    /// The song list's duet button, lifted by the duet-mode guide.
    static constexpr const char* GuidingDuetMode = "GuidingDuetMode";
    /// The duet button again, lifted by the level-up step that unlocks duet mode.
    static constexpr const char* FeatureLevel = "FeatureLevel";
};

}  // namespace Cadenzo
