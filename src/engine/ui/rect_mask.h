#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Clips the drawing and the taps of its object's descendants to the object's rectangle (as a scissor in render
/// pixels: the axis-aligned bounds of the rectangle).
class RectMask final : public Component {};

}  // namespace Engine
