#pragma once

#include "engine/animation/tween.h"
#include "kit/guide/ftue_guiding_perform.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Toolkit::SpinePreviewer {
class SpineGraphicViewer;
}

namespace Cadenzo {

struct LevelRewardData;

/// A guiding step of the level-up popup whose parts slide in from the right and out to the left, one after the
/// other. The config these steps take is a `LevelRewardData`.
class SlideGuidingStep : public GameKit::FTUE::FTUEGuidingPerform {
public:
    /// Anchored x of a part off to the right and off to the left, in canvas units, at the least: a canvas wider
    /// than the reference pushes them further, so that they are off screen on wide screens too.
    static constexpr float kOffRightX = 1200;
    static constexpr float kOffLeftX = -1200;
    /// The anchored x that puts `part` just off the screen's right edge, at least kOffRightX.
    static float OffScreenX(const Engine::GameObject& part);
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kStaggerSeconds = 0.2f;

    /// The parts that slide, in order, with their anchored x in place.
    struct Part {
        Engine::Handle<Engine::GameObject> object;
        float inPlaceX = 0;
    };
    std::vector<Part> _parts;

    /// The row when `config` holds one, else nullptr.
    static const LevelRewardData* RowOf(const std::any& config);

protected:
    /// How long a step of several parts waits for its entrance and its exit (a step of one awaits its tween).
    SlideGuidingStep(double entranceSeconds, double exitSeconds)
        : _entranceSeconds(entranceSeconds), _exitSeconds(exitSeconds) {}

    void PutPartsOffRight();
    Engine::Task<> Guiding() override;
    Engine::Task<> AfterGuiding() override;

private:
    Engine::Task<> Slide(bool entrance);

    double _entranceSeconds, _exitSeconds;
    std::vector<Engine::TweenPtr> _tweens;
};

/// The new level: "Congrats!\nYou reached level {0}".
class UpgradeLevelFTUE final : public SlideGuidingStep {
public:
    static constexpr const char* LEVEL_UPGRADE_TEXT = "Congrats!\nYou reached level {0}";
    Engine::Handle<Engine::Label> _levelText;

    UpgradeLevelFTUE() : SlideGuidingStep(0, 0) {}
    bool CanPerformByConfig(const std::any& config) override;

protected:
    void OnEnable() override { PutPartsOffRight(); }
    Engine::Task<> Guiding() override;
};

/// The coins of the row's first COIN reward.
class RewardLevelFTUE final : public SlideGuidingStep {
public:
    Engine::Handle<Engine::Label> _textCoinReward;
    RewardLevelFTUE() : SlideGuidingStep(0.7, 0.8) {}
    bool CanPerformByConfig(const std::any& config) override;
};

/// The row's first SKIN reward, when it is new and its picture exists: a skeletal skin's preview asset goes into
/// `_skinSpineGraphic`, dressed in its default look and playing its idle; a sprite skin shows its still picture in
/// `_skinImage`.
class RewardSkinFTUE final : public SlideGuidingStep {
public:
    Engine::Handle<Toolkit::SpinePreviewer::SpineGraphicViewer> _skinSpineGraphic;
    Engine::Handle<Engine::Image> _skinImage;
    RewardSkinFTUE() : SlideGuidingStep(0.9, 1.0) {}
    bool CanPerformByConfig(const std::any& config) override;

private:
    /// One idle loop serves every skin the viewer shows.
    bool _idleLoopRunning = false;
};

/// The skip-it items of the row's first SKIPIT reward.
class RewardSkipitFTUE final : public SlideGuidingStep {
public:
    Engine::Handle<Engine::Label> _textSkipitReward;
    RewardSkipitFTUE() : SlideGuidingStep(0.9, 1.0) {}
    bool CanPerformByConfig(const std::any& config) override;
};

/// The duet mode the row unlocks, unless duet is the default mode anyway.
class FeatureLevelFTUE final : public SlideGuidingStep {
public:
    Engine::Handle<Engine::Label> _textFeature;
    FeatureLevelFTUE() : SlideGuidingStep(0, 0) {}
    bool CanPerformByConfig(const std::any& config) override;
    /// A flag name with a space before each capital that follows a letter or digit: "DualMode" -> "Dual Mode".
    static std::string SpacedName(std::string_view name);

protected:
    void OnEnable() override { PutPartsOffRight(); }
};

}  // namespace Cadenzo
