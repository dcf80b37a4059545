#pragma once

#include "kit/layout/node.h"

#include <string>

namespace Cadenzo {

/// The house countdown ring carrying a `UICountDown`, wired to its number and its fill. Bind it with
/// `.Bind(&Owner::member)` to a `Handle<UICountDown>`.
GameKit::Layout::Node CountDownRing(std::string name, float size);

}  // namespace Cadenzo
