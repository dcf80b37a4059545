#pragma once

#include "engine/core/cancellation.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

#include <functional>
#include <optional>

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Cadenzo {

/// A whole number over a ring that empties: a tick at the start and at each new number, a callback at each new
/// number and one when the time is used up. Counts in game time; disabling its object stops the count where it is.
class UICountDown final : public Engine::Component {
public:
    /// Seconds before the first tick of a run.
    static constexpr double kLeadIn = 0.8;

    Engine::Handle<Engine::Label> _countDownText;
    /// Filled radially: 1 at the start, 0 at the end.
    Engine::Handle<Engine::Image> _countDownImage;

    /// Starts a count of `countDown` seconds; a running count is abandoned. Either callback may be empty; both
    /// replace the ones of the previous start.
    void SetCountDownAndPlay(int countDown, std::function<void(int)> onCountDownChanged,
                             std::function<void()> onCountDownFinished);
    /// Stops the count and keeps the time left.
    void PauseCountDown();
    /// Counts on from the time left, after the lead-in and its tick.
    void ResumeCountDown();

    bool IsRunning() const { return _cts.has_value(); }
    float TimeLeft() const { return _countDown; }
    int Shown() const { return _countDownInt; }

protected:
    void OnDisable() override { PauseCountDown(); }

private:
    Engine::Task<> Run(Engine::CancellationToken token);
    void Show();

    float _countDown = 0;
    int _countDownInt = 0;
    float _maxCountDown = 0;
    std::optional<Engine::CancellationSource> _cts;
    std::function<void()> _onCountDownFinished;
    std::function<void(int)> _onCountDownChanged;
};

}  // namespace Cadenzo
