/*
 * Defers the lookup of the run to each call, so widgets follow a replaced run.
 */
#include "game/board/hud/hud_run.h"

#include "game/flow/core_loop_context_flow.h"

namespace Cadenzo {

HudRun FlowRun(CoreLoopContextFlow* flow) {
    return [flow]() -> SongSessionContext* { return flow ? flow->SongSessionContext() : nullptr; };
}

}  // namespace Cadenzo
