#pragma once

#include <functional>

namespace Cadenzo {

class CoreLoopContextFlow;
class SongSessionContext;

/// Where a HUD widget finds the current run (null before the first song).
using HudRun = std::function<SongSessionContext*()>;
/// The song flow's current run.
HudRun FlowRun(CoreLoopContextFlow* flow);

}  // namespace Cadenzo
