/*
 * Counts time down in a coroutine that takes the frame time off what is left and redraws the
 * number and the ring. Each start or resume first cancels the run before it, so one run at a time
 * changes the shared time.
 */
#include "screens/session/ui_count_down.h"

#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/sound/game_sound.h"
#include "game/sound/sound_fx_general.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Cadenzo {

namespace {
void Tick() {
    if (SoundFXGeneral* sounds = GameSound::GeneralSFX()) sounds->PlayRevive();
}
}  // namespace

void UICountDown::SetCountDownAndPlay(int countDown, std::function<void(int)> onCountDownChanged,
                                      std::function<void()> onCountDownFinished) {
    _countDown = static_cast<float>(countDown);
    _maxCountDown = _countDown;
    _countDownInt = countDown;
    _onCountDownChanged = std::move(onCountDownChanged);
    _onCountDownFinished = std::move(onCountDownFinished);
    Show();
    ResumeCountDown();
}

void UICountDown::PauseCountDown() {
    if (!_cts) return;
    _cts->Cancel();
    _cts.reset();
}

void UICountDown::ResumeCountDown() {
    PauseCountDown();
    _cts.emplace();
    Run(_cts->Token()).Forget();
}

void UICountDown::Show() {
    if (_countDownText) _countDownText->SetText(std::to_string(_countDownInt));
    if (_countDownImage) _countDownImage->fillAmount = _maxCountDown > 0 ? _countDown / _maxCountDown : 0;
}

Engine::Task<> UICountDown::Run(Engine::CancellationToken token) {
    co_await Engine::Delay(kLeadIn, token);
    Tick();
    while (_countDown > 0) {
        co_await Engine::NextFrame(token);
        _countDown -= Engine::Time::DeltaTime();
        // Rounding up keeps 2 on show at 1.99 s left and gives 0 only when the time is used up. A
        // long frame that jumps over a number gives one tick, not two.
        const int whole = static_cast<int>(std::ceil(std::max(_countDown, 0.f)));
        if (whole != _countDownInt) {
            _countDownInt = whole;
            Tick();
            // A copy runs: the callback may start this countdown again.
            if (auto changed = _onCountDownChanged) changed(whole);
            if (token.IsCancellationRequested()) co_return;
        }
        Show();
    }
    co_await Engine::NextFrame(token);
    // Cleared before the callback, so IsRunning is already false there and a count started from it
    // keeps its own source.
    _cts.reset();
    if (auto finished = _onCountDownFinished) finished();
}

}  // namespace Cadenzo
