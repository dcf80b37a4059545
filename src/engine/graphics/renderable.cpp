/*
 * Registers a renderable with its scene's RenderWorld while it is enabled, which is where the
 * renderer finds what to draw.
 */
#include "engine/graphics/renderable.h"

#include "engine/graphics/render_world.h"
#include "engine/scene/game_object.h"

namespace Engine {

void Renderable::OnEnable() { GetGameObject().GetScene().Extension<RenderWorld>().Add(*this); }
void Renderable::OnDisable() { GetGameObject().GetScene().Extension<RenderWorld>().Remove(*this); }

}  // namespace Engine
