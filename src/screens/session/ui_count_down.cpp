#include "screens/session/ui_count_down.h"

#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/sound/game_sound.h"
#include "game/sound/sound_fx_general.h"

#include <cmath>
#include <string>

namespace Cadenzo {

namespace {
void Tick() {
    if (SoundFXGeneral* sfx = GameSound::GeneralSFX()) sfx->PlayRevive();
}
}  // namespace

void UICountDown::SetCountDownAndPlay(int countDown, std::function<void(int)> onCountDownChanged,
                                      std::function<void()> onCountDownFinished) {
    _countDown = _maxCountDown = static_cast<float>(countDown);
    _countDownInt = countDown;
    if (_countDownText) _countDownText->SetText(std::to_string(countDown));
    if (_countDownImage) _countDownImage->fillAmount = 1;
    OnCountDownChanged = std::move(onCountDownChanged);
    OnCountDownFinished = std::move(onCountDownFinished);
    ResumeCountDown();
}

void UICountDown::PauseCountDown() {
    _cts.Cancel();
    _cts = Engine::CancellationSource();
}

void UICountDown::ResumeCountDown() {
    PauseCountDown();
    Run(_cts.Token()).Forget();
}

void UICountDown::Show() {
    if (_countDownText) _countDownText->SetText(std::to_string(_countDownInt));
    if (_countDownImage)
        _countDownImage->fillAmount = _maxCountDown > 0 ? std::max(0.f, _countDown / _maxCountDown) : 0;
}

Engine::Task<> UICountDown::Run(Engine::CancellationToken token) {
    co_await Engine::Delay(0.8, token);
    Tick();
    while (_countDown > 0) {
        co_await Engine::NextFrame(token);
        _countDown -= Engine::Time::DeltaTime();
        const int n = static_cast<int>(std::ceil(_countDown));
        if (n != _countDownInt) {
            _countDownInt = n;
            Tick();
            if (OnCountDownChanged) OnCountDownChanged(n);
        }
        Show();
    }
    co_await Engine::NextFrame(token);
    if (OnCountDownFinished) OnCountDownFinished();
    PauseCountDown();
}

}  // namespace Cadenzo
