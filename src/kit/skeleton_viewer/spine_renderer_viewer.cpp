/*
 * Builds the default look at creation, if `_buildOnAwake` is set.
 */
#include "kit/skeleton_viewer/spine_renderer_viewer.h"

namespace Toolkit::SpinePreviewer {

void SpineRendererViewer::Awake() {
    if (_buildOnAwake) BuildDefault();
}

}  // namespace Toolkit::SpinePreviewer
