/*
 * Works out each frame how much of an ad button lies on the screen and adds up real seconds while
 * that share is high enough; one frame below the limit restarts the count. Enabling clears the
 * count and, the first time, looks up the canvas one frame later; Update does nothing until that
 * is done. The share is cached with the inputs it came from, so a button at rest costs only a
 * comparison.
 */
#include "game/analytics/analytic_btn_ad_show.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"

#include <algorithm>

namespace Cadenzo {

void AnalyticBtnAdShow::EnableTrack(bool enable) {
    _trackingEnabled = enable;
    _visibleTimer = 0;
}

void AnalyticBtnAdShow::OnEnable() {
    _visibleTimer = 0;
    // Drops the cached share, so the first frame after enabling measures afresh even if nothing
    // moved.
    _measured = false;
    InitializeAsync().Forget();
}

void AnalyticBtnAdShow::OnDisable() {
    _visibleTimer = 0;
    _isTracked = false;
}

Engine::Task<> AnalyticBtnAdShow::InitializeAsync() {
    if (_isInitialized) co_return;
    co_await Engine::NextFrame();
    // Every canvas draws straight to the screen, so no camera takes part in the measurement.
    _canvas = GetGameObject().GetComponentInParent<Engine::Canvas>();
    _isInitialized = true;
}

float AnalyticBtnAdShow::GetVisibleRatio() const {
    const Engine::Canvas* canvas = _canvas.Get();
    if (!canvas) return 0;
    glm::vec2 corners[4];
    Engine::PixelCorners(*canvas, GetTransform(), corners);
    glm::vec2 lo = corners[0], hi = corners[0];
    for (const glm::vec2& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    const glm::vec2 screen = Engine::Canvas::RenderSize();
    // Negated so that a NaN bound, which fails every comparison, also gives 0. A rectangle that
    // only touches a screen edge gives 0 too.
    if (!(screen.x > lo.x && hi.x > 0 && screen.y > lo.y && hi.y > 0)) return 0;
    const float area = (hi.x - lo.x) * (hi.y - lo.y);
    if (area <= 0) return 0;
    // A 200 by 100 rectangle starting at x = -50 and otherwise on screen shows 150 * 100 of its
    // 20000 pixels: 0.75, under the default limit of 0.8.
    const float seen =
        (std::min(hi.x, screen.x) - std::max(lo.x, 0.f)) * (std::min(hi.y, screen.y) - std::max(lo.y, 0.f));
    return std::clamp(seen / area, 0.f, 1.f);
}

float AnalyticBtnAdShow::CurrentVisibleRatio() {
    const Engine::Transform& t = GetTransform();
    const glm::vec2 screen = Engine::Canvas::RenderSize();
    if (_measured && t.Version() == _measuredVersion && t.Rect()->rect == _measuredRect && screen == _measuredScreen)
        return _measuredRatio;
    _measuredRatio = GetVisibleRatio();
    _measuredVersion = t.Version();
    _measuredRect = t.Rect()->rect;
    _measuredScreen = screen;
    _measured = true;
    return _measuredRatio;
}

void AnalyticBtnAdShow::Update() {
    // Rect() is tested here because CurrentVisibleRatio dereferences it without a check.
    if (!_isInitialized || !_trackingEnabled || _isTracked || !GetTransform().Rect()) return;
    if (CurrentVisibleRatio() < requiredVisibleRatio) {
        _visibleTimer = 0;
        return;
    }
    _visibleTimer += Engine::Time::UnscaledDeltaTime();
    if (_visibleTimer >= REQUIRED_DURATION) {
        _visibleTimer = 0;
        OnButtonShowValid();
        _isTracked = true;
    }
}

}  // namespace Cadenzo
