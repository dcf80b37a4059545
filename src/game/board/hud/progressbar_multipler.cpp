/*
 * Shows the streak's progress and the multiplier by listening to the GameStats events. Init
 * subscribes and OnDisable unsubscribes, so a bar that was disabled needs Init again. Streak
 * changes slide the fill, while a rising multiplier starts a timed sequence that locks the fill
 * against them until it is done. The values are read from the current run at each update.
 */
#include "game/board/hud/progressbar_multipler.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/board/hud/hud_colors.h"
#include "game/flow/song_session_context.h"
#include "game/gameplay/game_stats.h"

namespace Cadenzo {

void ProgressbarMultipler::Setup(Engine::Image& fillImage, Engine::Label& multiplerText,
                                 Engine::Label& multiplerCharText, HudRun run) {
    fill = &fillImage;
    _multiplerText = &multiplerText;
    _multiplerCharText = &multiplerCharText;
    _run = std::move(run);
}

GameStats* ProgressbarMultipler::Stats() const {
    SongSessionContext* run = _run ? _run() : nullptr;
    return run ? &run->GetGameStats() : nullptr;
}

void ProgressbarMultipler::Init() {
    if (!Stats()) return;
    UpdateMultiplierText();
    if (fill) fill->fillAmount = 0;
    GameStats::OnMultiplierStatsChanged.AddOnce(this, &ProgressbarMultipler::OnMultiplierChanged);
    GameStats::OnStreakStatsChanged.AddOnce(this, &ProgressbarMultipler::OnStreakChanged);
}

void ProgressbarMultipler::UpdateMultiplierText() {
    const GameStats* stats = Stats();
    if (!stats) return;
    const Engine::Color c = HudColors::Multiplier(stats->Multiplier());
    if (_multiplerText) {
        _multiplerText->SetColor(c);
        _multiplerText->SetText(std::to_string(stats->Multiplier()));
    }
    if (_multiplerCharText) _multiplerCharText->SetColor(c);
    if (fill) fill->SetColor(c);
}

void ProgressbarMultipler::OnStreakChanged(int) { UpdateBar(0.15f); }

void ProgressbarMultipler::UpdateBar(float duration) {
    const GameStats* stats = Stats();
    if (lockFill || !fill || !stats) return;
    // The old tween goes first, or it would keep writing the fill against the new value.
    if (_tweenFill) _tweenFill->Kill();
    _tweenFill.reset();
    const float to = stats->GetProgressToNextMultiplier();
    if (duration <= 0) {
        fill->fillAmount = to;
        return;
    }
    Engine::Image* image = fill;
    _tweenFill =
        Engine::Tweens::Value(this, image->fillAmount, to, duration, [image](float v) { image->fillAmount = v; });
    _tweenFill->SetEase(Engine::Ease::Linear);
}

void ProgressbarMultipler::OnMultiplierChanged(int newMultiplier, int oldMultiplier) {
    // Any sequence still under way is cancelled first, so two never compete for the bar. A rise
    // gets a new source and leaves the text to the sequence; otherwise the lock is lifted before
    // UpdateBar, which does nothing while it is set.
    if (_cts) _cts->Cancel();
    if (newMultiplier > oldMultiplier) {
        _cts.emplace();
        FullBarSequence(_cts->Token()).Forget();
        return;
    }
    _cts.reset();
    lockFill = false;
    UpdateBar(0);
    UpdateMultiplierText();
}

// With the default fillDuration the bar fills for 0.15 s and holds for 0.2 s, so the new number
// and colour appear after about 0.35 s. The first wait does not take the token, which is why it is
// checked right afterwards.
Engine::Task<> ProgressbarMultipler::FullBarSequence(Engine::CancellationToken token) {
    lockFill = true;
    if (fill) {
        if (_tweenFill) _tweenFill->Kill();
        Engine::Image* image = fill;
        _tweenFill = Engine::Tweens::Value(this, image->fillAmount, 1.f, fillDuration,
                                           [image](float v) { image->fillAmount = v; });
        _tweenFill->SetEase(Engine::Ease::Linear);
    }
    co_await Engine::Delay(fillDuration);
    // A later change cancels what is left; it sets the bar and the text itself.
    if (token.IsCancellationRequested()) co_return;
    co_await Engine::Delay(0.2, token);
    // Unlocking has to precede UpdateBar, or the bar would stay full.
    lockFill = false;
    _tweenFill.reset();
    UpdateBar(0.01f);
    UpdateMultiplierText();
}

void ProgressbarMultipler::OnDisable() {
    if (_cts) _cts->Cancel();
    _cts.reset();
    lockFill = false;
    if (Stats()) {
        GameStats::OnMultiplierStatsChanged.Remove(this, &ProgressbarMultipler::OnMultiplierChanged);
        GameStats::OnStreakStatsChanged.Remove(this, &ProgressbarMultipler::OnStreakChanged);
    }
}

}  // namespace Cadenzo
