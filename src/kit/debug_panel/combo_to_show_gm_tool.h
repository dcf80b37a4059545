#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <string>

namespace GameKit::GM {

/// Hidden numbered buttons that open the GM panel: the active buttons on this object and below it, in hierarchy
/// order, report 1, 2, 3, ... A press appends its number to the input; when the input equals the code, `onMatched`
/// runs. The input is cleared `timeout` seconds after the first press of a sequence, so a wrong digit is undone
/// only by waiting. The code is a setting and is never logged.
class ComboToShowGMTool final : public Engine::Component {
public:
    /// The access code: six decimal digits.
    std::string passWord;
    /// Seconds of game time from the first press to the reset; 7 by default.
    float timeout = 7;
    std::function<void()> onMatched;

    /// Wires the buttons; runs when the object starts.
    void Init();
    /// What a press of the button at 1-based position `k` does.
    void Press(int k);

    const std::string& Input() const { return input; }
    float Counter() const { return counter; }

protected:
    void Start() override { Init(); }
    void Update() override;

private:
    std::string input;
    float counter = 0;
};

}  // namespace GameKit::GM
