#pragma once

#include "engine/animation/easing.h"
#include "engine/core/life.h"
#include "engine/core/task.h"
#include "engine/graphics/color.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class CanvasGroup;
class GameObject;
class Graphic;
class Sequence;
class Transform;

/// A value animated over time. A tween plays from the step after it is made (configure it in the same step), on
/// game time unless made unscaled, and stops for good when its owner dies or it is killed. Values are taken at
/// the first step after the delay, so tweens chained in a sequence start from where the previous one left off.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    enum class LoopType { Restart, Yoyo };

    virtual ~Tween() = default;

    Tween& SetEase(Ease ease) {
        _ease = ease;
        return *this;
    }
    /// Seconds before the start; 0 by default.
    Tween& SetDelay(float seconds) {
        _delay = seconds;
        return *this;
    }
    /// `count` plays (-1: for ever); Yoyo plays every other one backwards. 1 by default.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart) {
        _loops = count;
        _loopType = type;
        return *this;
    }
    /// Runs on real time, through pauses; false by default.
    Tween& SetUnscaled(bool unscaled = true) {
        _unscaled = unscaled;
        return *this;
    }
    Tween& OnComplete(std::function<void()> callback) {
        _onComplete = std::move(callback);
        return *this;
    }

    /// Seconds of one play, without the delay.
    float Duration() const { return _duration; }
    /// The delay plus every play; infinite when looping for ever.
    float TotalDuration() const;
    bool IsComplete() const { return _finished; }
    bool IsKilled() const { return _killed; }
    bool IsPlaying() const { return !_finished && !_killed; }

    /// Stops the tween. With `complete` it first jumps to its end and completes; otherwise its completion is
    /// cancelled (awaiting it throws OperationCanceled).
    void Kill(bool complete = false);
    /// Succeeds when the tween finishes.
    Task<> Completion() const { return _done.GetTask(); }

    /// Starts playing from the next step; the factories call it. Once only.
    void Play();
    /// Shows the state at `seconds` after the start (delay included); a sequence and tests drive tweens so.
    void Goto(float seconds);

protected:
    explicit Tween(const Lifetime* owner, float duration);
    /// Takes the start values.
    virtual void Begin() {}
    /// Shows the eased progress (0 to 1, beyond for overshooting curves).
    virtual void Apply(float eased) {}
    /// Shows a time within one play; eases and applies by default.
    virtual void Render(float seconds);
    float _duration;

private:
    friend class Sequence;
    void Finish();
    std::shared_ptr<LifeState> _owner;
    bool _hasOwner = false;
    Ease _ease = Ease::OutQuad;
    float _delay = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    bool _unscaled = false;
    bool _begun = false, _finished = false, _killed = false, _nested = false;
    float _time = 0;
    std::function<void()> _onComplete;
    TaskSource<> _done;
    Task<> _driver;
};

using TweenPtr = std::shared_ptr<Tween>;

/// Tweens played one after another (Append), together (Join), with pauses and callbacks in between. Set a
/// tween's delay and loops before adding it: its place in the sequence is fixed when it is added.
class Sequence final : public Tween {
public:
    Sequence& Append(const TweenPtr& tween);
    /// Starts with the previously appended tween.
    Sequence& Join(const TweenPtr& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

    static std::shared_ptr<Sequence> Create(const Lifetime* owner = nullptr);
    explicit Sequence(const Lifetime* owner) : Tween(owner, 0) { SetEase(Ease::Linear); }

protected:
    void Render(float seconds) override;

private:
    struct Item {
        TweenPtr tween;
        std::function<void()> callback;
        float start = 0;
    };
    std::vector<Item> _items;
    float _lastStart = 0;
    float _rendered = -1;
};

/// The tween factories. Each plays at once (from the next step) and is owned by its target.
namespace Tweens {

/// Any float: `set` receives the value from `from` to `to`.
TweenPtr Value(const Lifetime* owner, float from, float to, float duration, std::function<void(float)> set);
TweenPtr Move(Transform& t, glm::vec3 to, float duration);
TweenPtr MoveLocal(Transform& t, glm::vec3 to, float duration);
/// The anchored position of a UI object.
TweenPtr MoveAnchored(GameObject& o, glm::vec2 to, float duration);
TweenPtr Scale(Transform& t, glm::vec3 to, float duration);
/// A punch of the local scale: it swings about where it starts by up to `strength` on each axis, `frequency`
/// half-swings in all, dying out to nothing by the end when `fallOff`, and ends where it started.
TweenPtr PunchScale(Transform& t, glm::vec3 strength, float duration, int frequency = 10, bool fallOff = true);
TweenPtr Fade(CanvasGroup& group, float to, float duration);
/// The alpha of a graphic's colour.
TweenPtr Fade(Graphic& graphic, float to, float duration);
TweenPtr Tint(Graphic& graphic, Color to, float duration);

}  // namespace Tweens

}  // namespace Engine
