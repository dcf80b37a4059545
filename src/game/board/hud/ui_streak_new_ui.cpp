/*
 * Fills two images with one look's picture and two labels with the streak, then plays a clip on
 * the shared player. ShowStreak and PlayHide both end in PlayClip, so a new clip cuts off the
 * running one.
 */
#include "game/board/hud/ui_streak_new_ui.h"

#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

#include <algorithm>

namespace Cadenzo {

void UIStreakNewUI::Setup(Engine::Image& img, Engine::Image& img1, Engine::Label& textStreak, Engine::Label& textAmount,
                          Engine::ClipPlayer& animation) {
    _img = &img;
    _img1 = &img1;
    _textStreak = &textStreak;
    _textAmount = &textAmount;
    _animation = &animation;
}

const UIStreakNewUI::StreakData* UIStreakNewUI::LookFor(int multiplier) const {
    if (streakDatas.empty()) return nullptr;
    // The last entry must carry the highest multiplier: with a list ending at 4, a request for 7
    // looks up 4, and 0 looks up 1.
    const int target = multiplier < 1 ? 1 : std::min(multiplier, streakDatas.back().multiplier);
    for (const StreakData& d : streakDatas)
        if (d.multiplier == target) return &d;
    return nullptr;
}

void UIStreakNewUI::ShowStreak(int multiplier, int streak) {
    const StreakData* look = LookFor(multiplier);
    // Without a matching look nothing changes and no clip plays.
    if (!look) return;
    if (look->sprite) {
        if (_img) _img->SetSprite(*look->sprite);
        if (_img1) _img1->SetSprite(*look->sprite);
    }
    if (_textStreak) _textStreak->SetText("streak");
    if (_textAmount) _textAmount->SetText(std::to_string(streak));
    PlayStreakAnimation(*look);
}

void UIStreakNewUI::PlayStreakAnimation(const StreakData& look) {
    // Multipliers up to 3 play the small clip, 4 and above the big one.
    PlayClip(look.multiplier < 4 ? smallStreakAnimationName : bigStreakAnimationName);
}

void UIStreakNewUI::PlayClip(const std::string& name) {
    if (!_animation || name.empty() || !_animation->FindClip(name)) return;
    _animation->Stop();
    _animation->Play(name).Forget();
}

}  // namespace Cadenzo
