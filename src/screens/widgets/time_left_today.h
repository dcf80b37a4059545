#pragma once

#include "engine/core/cancellation.h"
#include "engine/core/life.h"
#include "engine/core/task.h"

#include <optional>
#include <string>

namespace Engine {
class Label;
}

namespace Cadenzo {

/// Shows the time left until the end of the local day on `label`, once a second, until `token` is cancelled; the
/// loop then writes `cancelledText` when one is given. The task is bound to `owner`: once the owner is destroyed it
/// never resumes and writes nothing more. A missing label is skipped until it is there.
Engine::Task<> ShowTimeLeftToday(const Engine::Lifetime* owner, Engine::Handle<Engine::Label> label,
                                 Engine::CancellationToken token, std::optional<std::string> cancelledText = {});

}  // namespace Cadenzo
