#pragma once

#include "engine/core/life.h"
#include "kit/layout/node.h"

#include <string>

namespace Engine {
class Label;
}

namespace Cadenzo::Style {

/// Makes a one-line label scroll sideways when its text is wider than its box: two copies in the label's style
/// run under a mask, and the label itself shows when the text fits. A step for `AfterBuild` on a label node.
void Marquee(Engine::GameObject& label, const GameKit::Layout::BuildContext& context);

/// Gives a label its text: with a marquee, every copy gets it and the text is measured again, so that a long text
/// scrolls and a short one stands still.
void SetMarqueeText(const Engine::Handle<Engine::Label>& label, const std::string& text);

}  // namespace Cadenzo::Style
