#pragma once

#include "engine/core/life.h"
#include "engine/core/task.h"

namespace Toolkit::SpinePreviewer {
class SpineGraphicViewer;
}

namespace Cadenzo {

struct PlayerSkinConfig;
namespace Style {
struct UiSprite;
}

/// A sprite skin's still picture: the preview inside the skin's folder, else the folder's own picture; nullptr
/// when neither exists.
const Style::UiSprite* SkinPreview(const PlayerSkinConfig& skin);

/// Shows a skeletal skin in `viewer`: loads the skin's preview asset, dresses the viewer in its default look, places
/// it at the skin's anchor offset taken in the figure's own units (times the viewer's scale, so a scaled viewer
/// keeps the figure where the row puts it) and starts the idle loop below once per viewer (`idleLoopRunning`).
/// False, with the viewer unchanged, when the viewer is gone or the skin has no preview asset.
bool ShowSkinFigure(const Engine::Handle<Toolkit::SpinePreviewer::SpineGraphicViewer>& viewer,
                    const PlayerSkinConfig& skin, bool& idleLoopRunning);

/// The idle of a skin preview, for as long as the viewer lives: queue on track 0 "idle3" or "idle4" (even
/// chances, once) and the looping "idle1" behind it, then wait 2 to 4 s of real time, and again. It never queues
/// faster than the queued entries play, and queues nothing while the viewer is hidden (its animations stand still
/// then), so the queue stays short.
Engine::Task<> SkinPreviewIdleLoop(Engine::Handle<Toolkit::SpinePreviewer::SpineGraphicViewer> viewer);

}  // namespace Cadenzo
