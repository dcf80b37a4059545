#pragma once

#include "engine/animation/tween.h"
#include "engine/core/cancellation.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "game/board/hud/hud_run.h"

#include <optional>

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Cadenzo {

class GameStats;

/// The multiplier bar: fills with the streak towards the next multiplier, and when the multiplier rises fills up,
/// holds, then drops to the new progress; the number and the bar take the multiplier's colour.
class ProgressbarMultipler final : public Engine::Component {
public:
    /// Seconds the bar takes to fill up when the multiplier rises.
    float fillDuration = 0.15f;

    void Setup(Engine::Image& fill, Engine::Label& multiplerText, Engine::Label& multiplerCharText, HudRun run);
    /// Resets the bar and the text for the run and follows its counters; nothing without a run.
    void Init();
    bool LockFill() const { return lockFill; }

protected:
    void OnDisable() override;

private:
    GameStats* Stats() const;
    void UpdateMultiplierText();
    void UpdateBar(float duration);
    void OnStreakChanged(int streak);
    void OnMultiplierChanged(int newMultiplier, int oldMultiplier);
    Engine::Task<> FullBarSequence(Engine::CancellationToken token);

    Engine::Image* fill = nullptr;
    Engine::Label* _multiplerText = nullptr;
    Engine::Label* _multiplerCharText = nullptr;
    HudRun _run;
    std::optional<Engine::CancellationSource> _cts;
    Engine::TweenPtr _tweenFill;
    bool lockFill = false;
};

}  // namespace Cadenzo
