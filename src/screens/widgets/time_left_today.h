#pragma once

#include "engine/core/cancellation.h"
#include "engine/core/life.h"
#include "engine/core/task.h"

#include <string>

namespace Engine {
class Label;
}

namespace Cadenzo {

/// Shows `prefix` and the time left until the end of the local day on `label`, once a second, until `token` is
/// cancelled or `owner` is destroyed. A missing label is skipped until it is there.
Engine::Task<> ShowTimeLeftToday(const Engine::Lifetime* owner, Engine::Handle<Engine::Label> label, std::string prefix,
                                 Engine::CancellationToken token);

}  // namespace Cadenzo
