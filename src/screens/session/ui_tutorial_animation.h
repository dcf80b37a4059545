#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"
#include "game/navigation/tutorial_type.h"

#include <functional>
#include <optional>

namespace Cadenzo {

/// The moving picture of a tutorial card: a small field where a hand shows the gesture of one tile kind on a
/// figure and a tile, over and over. Its parts are the children "Tile", "Figure" and "Hand" of its object.
class UITutorialAnimation final : public Engine::Component {
public:
    static constexpr const char* ANIMATION_NAME = "Tutorial";
    /// Seconds of one pass of the gesture.
    static constexpr float kPass = 1.6f;
    /// The curve of a curved-tile card, in the card's units: straight bends that rise `kCurveRise` each while
    /// crossing from x = -`kCurveReach` to +`kCurveReach` and back, a corner on the left at height
    /// `kCurveCorner` (in the curve's own frame). The card draws it and its animation rides it.
    static constexpr float kCurveRise = 140;
    static constexpr float kCurveReach = 120;
    static constexpr float kCurveCorner = -80;
    /// Where the curve crosses height `y` of its own frame.
    static float CurveX(float y);

    UITutorialPopup::TutorialType kind = UITutorialPopup::TutorialType::Normal;

    /// Plays the gesture from its start, looping until the object is disabled.
    void PlayTutorialAnimation();
    /// The drawing order of the card's own canvas, when it has one.
    void SetOrder(int order);
    bool IsPlaying() const { return _loop && _loop->IsPlaying(); }

protected:
    void OnDisable() override;

private:
    Engine::TweenPtr _loop;
};

/// Closes a tutorial card when the player performs its gesture on it: a flick upwards for a swipe card, a finger
/// held down for a long-tile card, a sideways drag for the others. Sits on a full-card touch area.
class UITutorialGesture final : public Engine::Component,
                                public Engine::IPointerDownHandler,
                                public Engine::IPointerUpHandler,
                                public Engine::IBeginDragHandler,
                                public Engine::IDragHandler,
                                public Engine::IEndDragHandler {
public:
    /// The drag, in canvas units, that counts as the gesture.
    static constexpr float kDistance = 140;
    /// The hold, in seconds of real time, that counts as the gesture of a long tile.
    static constexpr double kHold = 0.6;

    UITutorialPopup::TutorialType kind = UITutorialPopup::TutorialType::Normal;
    std::function<void()> onGesture;

    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;

protected:
    void Update() override;
    void OnDisable() override { _held.reset(); }

private:
    void Perform();

    glm::vec2 _moved{0};
    bool _done = false;
    /// Seconds the finger has been down, while it is.
    std::optional<double> _held;
};

}  // namespace Cadenzo
