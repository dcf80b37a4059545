#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite_frame.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class ClipPlayer;
class Image;
class Label;
}  // namespace Engine

namespace Cadenzo {

/// The banner style of the streak announcement: a picture and the streak count, played small or big.
class UIStreakNewUI final : public Engine::Component {
public:
    static constexpr const char* SMALL_STREAK_ANIMATION = "Streak01";
    static constexpr const char* BIG_STREAK_ANIMATION = "Streak02";

    /// The look for one multiplier.
    struct StreakData {
        int multiplier = 1;
        std::optional<Engine::SpriteFrame> sprite;
    };

    std::string hideAnimationName = "Hide";
    std::string smallStreakAnimationName = SMALL_STREAK_ANIMATION;
    std::string bigStreakAnimationName = BIG_STREAK_ANIMATION;
    std::vector<StreakData> streakDatas;

    void Setup(Engine::Image& img, Engine::Image& img1, Engine::Label& textStreak, Engine::Label& textAmount,
               Engine::ClipPlayer& animation);
    void ShowStreak(int multiplier, int streak);
    void PlayHide() { PlayClip(hideAnimationName); }
    void PlayStreakAnimation(const StreakData& look);
    /// The look for a multiplier: clamped to 1 and to the last entry's multiplier; none without a match.
    const StreakData* LookFor(int multiplier) const;

protected:
    void OnEnable() override { PlayHide(); }
    void Start() override { PlayHide(); }

private:
    void PlayClip(const std::string& name);

    Engine::Image* _img = nullptr;
    Engine::Image* _img1 = nullptr;
    Engine::Label* _textStreak = nullptr;
    Engine::Label* _textAmount = nullptr;
    Engine::ClipPlayer* _animation = nullptr;
};

}  // namespace Cadenzo
