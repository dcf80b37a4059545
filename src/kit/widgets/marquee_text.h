#pragma once

#include "engine/core/cancellation.h"
#include "engine/core/life.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>

namespace Engine {
class Label;
}

namespace GameKit {

/// Scrolls a label's text sideways in an endless ribbon of two copies when it is wider than the label's box. The
/// label's object carries a rectangle mask that clips the copies; the copies are children of the label, anchored
/// and pivoted at their left middle.
class MarqueeText final : public Engine::Component {
public:
    Engine::Handle<Engine::Label> originalTMP;
    /// UI units per second; 50 by default.
    float speed = 50;
    /// UI units between the end of one copy and the start of the next; 100 by default.
    float spacing = 100;
    /// Seconds of game time before scrolling starts; 1.5 by default.
    float delay = 1.5f;
    Engine::Handle<Engine::Label> t1, t2;

    float textWidth = 0;
    float containerWidth = 0;
    bool shouldScroll = false;

    std::string text() const;
    void text(const std::string& value) { SetText(value); }
    /// The label and both copies get the text, then it is measured again.
    void SetText(const std::string& value);
    /// Measures the text and the box and restarts scrolling.
    void UpdateMarqueeText();
    /// Sets a label up: a child named `name` with a label, anchored and pivoted at its left middle.
    Engine::Label& CreateMarqueeText(const std::string& name, glm::vec2 size);

protected:
    void Start() override { UpdateMarqueeText(); }
    void OnDestroy() override;

private:
    void SetOnOffMarquee(bool on);
    Engine::Task<> ScrollLoop(Engine::CancellationToken token);

    std::optional<Engine::CancellationSource> cts;
};

}  // namespace GameKit
