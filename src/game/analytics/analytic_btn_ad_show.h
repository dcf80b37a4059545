#pragma once

#include "engine/core/life.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>

namespace Engine {
class Canvas;
}

namespace Cadenzo {

/// Sits on a button that offers a rewarded video and decides whether the button was really seen: at least
/// `requiredVisibleRatio` of its rectangle on screen, without a break, for REQUIRED_DURATION seconds of real time
/// (a paused game still counts). Then it takes its valid-show step once and stops measuring until it is disabled
/// and enabled again.
class AnalyticBtnAdShow final : public Engine::Component {
public:
    /// Seconds of unbroken visibility.
    static constexpr float REQUIRED_DURATION = 2.0f;

    /// The ad position this button stands for.
    std::string adPosition;
    /// Whether measuring is on when the component is created.
    bool autoTrack = true;
    /// Share of the button's area that must be on screen, 0 to 1.
    float requiredVisibleRatio = 0.8f;

    /// Sets up a tracker whose button switches measuring on itself, once it offers a video.
    static void StartSwitchedOff(AnalyticBtnAdShow& tracker) {
        tracker.autoTrack = false;
        tracker.EnableTrack(false);
    }

    /// Switches measuring on or off and restarts the count; a valid show already taken stays taken.
    void EnableTrack(bool enable);
    void SetAdPosition(std::string position) { adPosition = std::move(position); }
    /// For a button that offers a video to unlock a song: measuring goes on only when the player holds no skip-it
    /// item, since an item would pay instead of the video.
    void TrackWhenNoSkipit(int skipitItems) {
        if (skipitItems <= 0) EnableTrack(true);
    }
    /// The share of the button's rectangle that lies on the screen, 0 to 1.
    float GetVisibleRatio() const;
    /// The button has been seen long enough. Nothing is sent for it yet.
    void OnButtonShowValid() {}

    bool IsTracked() const { return _isTracked; }
    bool IsTrackingEnabled() const { return _trackingEnabled; }
    /// Seconds of the current unbroken run.
    float VisibleSeconds() const { return _visibleTimer; }

protected:
    void Awake() override { _trackingEnabled = autoTrack; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Task<> InitializeAsync();
    /// The visible share, measured again only when the button, a parent, its rectangle or the screen changed.
    float CurrentVisibleRatio();

    Engine::Handle<Engine::Canvas> _canvas;
    float _visibleTimer = 0;
    bool _trackingEnabled = true;
    bool _isTracked = false;
    bool _isInitialized = false;
    // What the last measurement saw.
    bool _measured = false;
    std::uint64_t _measuredVersion = 0;
    glm::vec4 _measuredRect{0};
    glm::vec2 _measuredScreen{0};
    float _measuredRatio = 0;
};

}  // namespace Cadenzo
