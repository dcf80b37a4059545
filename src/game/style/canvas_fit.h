#pragma once

#include "engine/scene/component.h"

namespace Cadenzo::Style {

/// Keeps the whole reference screen visible on its canvas: the canvas matches the screen's width on screens as
/// narrow as the reference or narrower (phones), and its height on wider ones (tablets), so that nothing laid out
/// for 1080 x 1920 falls off the top or the bottom. Sits on the object of the canvas.
class CanvasFit final : public Engine::Component {
protected:
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
};

}  // namespace Cadenzo::Style
