/*
 * Turns clicks on the child buttons into a string of their one-based positions, so the third and
 * then the first give "31", and calls onMatched when it equals passWord.
 */
#include "kit/debug_panel/combo_to_show_gm_tool.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"

#include <vector>

namespace GameKit::GM {

void ComboToShowGMTool::Init() {
    std::vector<Engine::Button*> buttons;
    GetGameObject().GetComponentsInChildren(buttons);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        buttons[i]->onClick.Add([this, k] { Press(k); }, this);
    }
}

void ComboToShowGMTool::Press(int k) {
    input += std::to_string(k);
    if (input == passWord && onMatched) onMatched();
}

void ComboToShowGMTool::Update() {
    if (input.empty()) return;
    // Time runs only while there is input, and later presses do not restart it.
    counter += Engine::Time::DeltaTime();
    if (counter >= timeout) {
        input.clear();
        counter = 0;
    }
}

}  // namespace GameKit::GM
