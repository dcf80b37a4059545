#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Label;
}  // namespace Engine

namespace Cadenzo {

/// The ad mediation service's debugger screen: its facts, one a line, over everything (the tester's panel too)
/// until the close button is tapped. Opening it again replaces the one on screen.
class MediationDebugger final : public Engine::Component {
public:
    static constexpr const char* kCloseButton = "MediationDebuggerClose";

    static MediationDebugger& Open(Engine::GameObject& parent, const std::vector<std::string>& lines);

    Engine::Handle<Engine::Label> report;

    void OnCloseClick();

private:
    static inline Engine::Handle<MediationDebugger> _current;
};

/// Builds the screen (look only).
MediationDebugger& BuildMediationDebugger(Engine::GameObject& parent);

}  // namespace Cadenzo
