#pragma once

#include "engine/core/cancellation.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

#include <functional>

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Cadenzo {

/// A whole-second countdown over an emptying ring, with the revive tick at each new number: 0.8 s after the start
/// a tick, then a tick and `OnCountDownChanged(n)` at each new whole number, and `OnCountDownFinished` one frame
/// after 0. Game (scaled) time; disabling the widget pauses it.
class UICountDown final : public Engine::Component {
public:
    Engine::Handle<Engine::Label> _countDownText;
    Engine::Handle<Engine::Image> _countDownImage;

    std::function<void()> OnCountDownFinished;
    std::function<void(int)> OnCountDownChanged;

    /// Starts afresh; either callback may be empty, and both replace what was held.
    void SetCountDownAndPlay(int countDown, std::function<void(int)> onCountDownChanged,
                             std::function<void()> onCountDownFinished);
    /// Stops the run and keeps the time left.
    void PauseCountDown();
    /// Goes on from the time left, after the 0.8 s wait and a tick.
    void ResumeCountDown();

    float TimeLeft() const { return _countDown; }
    int Shown() const { return _countDownInt; }

protected:
    void OnDisable() override { PauseCountDown(); }

private:
    Engine::Task<> Run(Engine::CancellationToken token);
    void Show();

    float _countDown = 0;
    int _countDownInt = 0;
    float _maxCountDown = 1;
    Engine::CancellationSource _cts;
};

}  // namespace Cadenzo

#include "kit/layout/node.h"

namespace Cadenzo {
/// The countdown's look: the house ring with its number; the UICountDown sits on the node and binds both.
GameKit::Layout::Node CountDownWidget(std::string name, float size = 280);
}  // namespace Cadenzo
