/*
 * Moves values from a start to an end over time, alone or lined up in a sequence. A factory builds
 * a tween and calls Play, whose coroutine waits for the next frame, adds the frame time and calls
 * Goto. Goto turns that total time into a time within one play, Render eases it and Apply writes
 * the value, until Finish or Kill settles the completion task. A sequence overrides Render to call
 * Goto on its children, whose own drivers then quit.
 */
#include "engine/animation/tween.h"

#include "engine/core/block_pool.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

#include <cmath>
#include <exception>
#include <limits>
#include <numbers>

namespace Engine {

namespace {

/// Runs a value from its start to `to`, handing each step to the setter.
template <class T, class Setter = std::function<void(const T&)>>
class ValueTween final : public Tween {
public:
    ValueTween(const Lifetime* owner, float duration, std::function<T()> get, Setter set, T to)
        : Tween(owner, duration), _get(std::move(get)), _set(std::move(set)), _to(to) {}
    void From(T from) {
        _from = from;
        _hasFrom = true;
    }

protected:
    void Begin() override {
        if (!_hasFrom) _from = _get();
    }
    void Apply(float e) override { _set(Mix(_from, _to, e)); }

private:
    static T Mix(const T& a, const T& b, float t) {
        if constexpr (std::is_same_v<T, Color>)
            return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
        else
            return a + (b - a) * t;
    }
    std::function<T()> _get;
    Setter _set;
    T _from{}, _to;
    bool _hasFrom = false;
};

/// Swings the local scale about its start: strength × sin(π × frequency × t), shrinking with 1 - t when it falls
/// off; the last step lands on the start exactly.
class PunchScaleTween final : public Tween {
public:
    PunchScaleTween(Transform& t, glm::vec3 strength, float duration, int frequency, bool fallOff)
        : Tween(&t.Owner(), duration), _t(t), _strength(strength), _frequency(float(frequency)), _fallOff(fallOff) {}

protected:
    void Begin() override { _start = _t.LocalScale(); }
    void Apply(float e) override {
        if (e >= 1) {
            _t.SetLocalScale(_start);
            return;
        }
        // The swing follows eased progress, not time. With a frequency of 10 and an e of 0.05 the
        // sine is sin(π/2) = 1, so with fall-off the scale is off by 0.95 of the strength.
        const float swing = std::sin(std::numbers::pi_v<float> * _frequency * e) * (_fallOff ? 1 - e : 1.f);
        _t.SetLocalScale(_start + _strength * swing);
    }

private:
    Transform& _t;
    glm::vec3 _strength, _start{1};
    float _frequency;
    bool _fallOff;
};

}  // namespace

Tween::Tween(const Lifetime* owner, float duration) : _duration(std::max(0.f, duration)) {
    if (owner) {
        _owner = owner->Life();
        // Remembered apart from the pointer, so that an owner with a null life state counts as
        // dead instead of as no owner at all.
        _hasOwner = true;
    }
}

float Tween::TotalDuration() const {
    if (_loops < 0) return std::numeric_limits<float>::infinity();
    return _delay + _duration * static_cast<float>(std::max(1, _loops));
}

void Tween::Play() {
    if (_driver.IsValid()) return;
    // The driver holds the tween alive while it plays.
    _driver = Async(nullptr, [self = shared_from_this()]() -> Task<> {
        for (;;) {
            co_await NextFrame();
            // Checked after the wait, so that adding the tween to a sequence in the step that made
            // it ends this driver before it moves anything.
            if (self->_nested || !self->IsPlaying()) co_return;
            // The factories' setters hold plain references to their target, so the owner's death
            // has to be noticed before Goto calls them.
            if (self->_hasOwner && !(self->_owner && self->_owner->alive)) {
                self->Kill();
                co_return;
            }
            self->Goto(self->_time + (self->_unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime()));
        }
    });
}

void Tween::Goto(float seconds) {
    if (_killed || _finished) return;
    _time = seconds;
    if (seconds < _delay) return;
    if (!_begun) {
        _begun = true;
        Begin();
    }
    const float local = seconds - _delay;
    const bool forever = _loops < 0;
    const int loops = std::max(1, _loops);
    if (_duration <= 0) {
        Render(0);
        Finish();
        return;
    }
    if (!forever && local >= _duration * static_cast<float>(loops)) {
        const bool backwards = _loopType == LoopType::Yoyo && loops % 2 == 0;
        Render(backwards ? 0 : _duration);
        Finish();
        return;
    }
    // With a duration of 2 and a local time of 3.5, index is 1 and t is 1.5; Yoyo turns that into
    // 0.5 because odd plays run backwards.
    const int index = static_cast<int>(std::floor(local / _duration));
    float t = local - static_cast<float>(index) * _duration;
    if (_loopType == LoopType::Yoyo && index % 2 == 1) t = _duration - t;
    Render(t);
}

void Tween::Render(float seconds) { Apply(Evaluate(_ease, _duration > 0 ? seconds / _duration : 1)); }

void Tween::Finish() {
    _finished = true;
    // An exception derived from std::exception is logged, so that the completion task is still
    // settled after the callback.
    if (_onComplete) try {
            _onComplete();
        } catch (const std::exception& e) {
            Log::Error("Tween completion: {}", e.what());
        }
    _done.TrySetResult();
}

void Tween::Kill(bool complete) {
    if (!IsPlaying()) return;
    // A tween that loops for ever has no end to jump to, so it is cancelled even with `complete`.
    if (complete && _loops >= 0) {
        Goto(TotalDuration());
        return;
    }
    _killed = true;
    _done.TrySetCanceled();
}

// The new sequence is already playing with a length of 0, so its items have to be added in the
// same step: without a delay, the next step would find it at its end and finish it.
std::shared_ptr<Sequence> Sequence::Create(const Lifetime* owner) {
    auto s = MakePooled<Sequence>(owner);
    s->Play();
    return s;
}

// Starts at the end of what was added so far. Appending 2 seconds and then 1 gives starts 0 and 2
// and a length of 3; joining 3 seconds then starts at 2 and makes the length 5.
Sequence& Sequence::Append(const TweenPtr& tween) {
    tween->_nested = true;
    _lastStart = _duration;
    _items.push_back({tween, {}, _duration});
    _duration = std::max(_duration, _lastStart + tween->TotalDuration());
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    tween->_nested = true;
    _items.push_back({tween, {}, _lastStart});
    _duration = std::max(_duration, _lastStart + tween->TotalDuration());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    _lastStart = _duration;
    _duration += std::max(0.f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    _items.push_back({nullptr, std::move(callback), _duration});
    return *this;
}

// Hands the plain time to the children, so an ease set on the sequence itself has no effect. Items
// run in the order they were added: in a long step an earlier appended tween reaches its end
// before a later one reads its start value.
void Sequence::Render(float seconds) {
    for (Item& item : _items) {
        if (item.tween) {
            if (seconds >= item.start) item.tween->Goto(seconds - item.start);
        } else if (item.callback && _rendered < item.start && seconds >= item.start) {
            // Fires as the time passes the start from below; _rendered begins at -1 so that a
            // callback at 0 fires on the first render.
            item.callback();
        }
    }
    _rendered = seconds;
}

namespace Tweens {

namespace {
template <class T, class Setter>
TweenPtr Play(std::shared_ptr<ValueTween<T, Setter>> t) {
    t->Play();
    return t;
}
}  // namespace

TweenPtr Value(const Lifetime* owner, float from, float to, float duration, std::function<void(float)> set) {
    // The caller's setter is kept as it is: wrapping it in another function would take a block from the heap.
    auto t = MakePooled<ValueTween<float, std::function<void(float)>>>(
        owner, duration, [from] { return from; }, std::move(set), to);
    t->From(from);
    return Play(t);
}

TweenPtr Move(Transform& t, glm::vec3 to, float duration) {
    return Play(MakePooled<ValueTween<glm::vec3>>(
        &t.Owner(), duration, [&t] { return t.Position(); }, [&t](const glm::vec3& v) { t.SetPosition(v); }, to));
}

TweenPtr MoveLocal(Transform& t, glm::vec3 to, float duration) {
    return Play(MakePooled<ValueTween<glm::vec3>>(
        &t.Owner(), duration, [&t] { return t.LocalPosition(); }, [&t](const glm::vec3& v) { t.SetLocalPosition(v); },
        to));
}

TweenPtr MoveAnchored(GameObject& o, glm::vec2 to, float duration) {
    return Play(MakePooled<ValueTween<glm::vec2>>(
        &o, duration, [&o] { return o.GetTransform().EnsureRect().anchoredPosition; },
        [&o](const glm::vec2& v) { o.GetTransform().EnsureRect().anchoredPosition = v; }, to));
}

TweenPtr Scale(Transform& t, glm::vec3 to, float duration) {
    return Play(MakePooled<ValueTween<glm::vec3>>(
        &t.Owner(), duration, [&t] { return t.LocalScale(); }, [&t](const glm::vec3& v) { t.SetLocalScale(v); }, to));
}

TweenPtr PunchScale(Transform& t, glm::vec3 strength, float duration, int frequency, bool fallOff) {
    auto punch = MakePooled<PunchScaleTween>(t, strength, duration, frequency, fallOff);
    punch->Play();
    return punch;
}

TweenPtr Fade(CanvasGroup& g, float to, float duration) {
    return Play(MakePooled<ValueTween<float>>(
        &g, duration, [&g] { return g.alpha; }, [&g](const float& v) { g.alpha = v; }, to));
}

TweenPtr Fade(Graphic& g, float to, float duration) {
    // Takes the colour afresh at each step and swaps its alpha, so changes to red, green and blue
    // made during the fade stay.
    return Play(MakePooled<ValueTween<float>>(
        &g, duration, [&g] { return g.GetColor().a; }, [&g](const float& v) { g.SetColor(g.GetColor().WithAlpha(v)); },
        to));
}

TweenPtr Tint(Graphic& g, Color to, float duration) {
    // Writes alpha as well, so with a Fade on the same graphic the one that steps last decides it.
    return Play(MakePooled<ValueTween<Color>>(
        &g, duration, [&g] { return g.GetColor(); }, [&g](const Color& v) { g.SetColor(v); }, to));
}

}  // namespace Tweens

}  // namespace Engine
