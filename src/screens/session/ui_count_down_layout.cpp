/*
 * Makes a ring that carries a UICountDown and gives it the label and the fill picture to draw on.
 */
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/style/widgets.h"
#include "screens/session/ui_count_down.h"

namespace Cadenzo {

GameKit::Layout::Node CountDownWidget(std::string name, float size) {
    return Style::Ring(std::move(name), size, Style::Pink)
        .Then([](Engine::GameObject& o, const GameKit::Layout::BuildContext&) { o.AddComponent<UICountDown>(); })
        .AfterBuild([](Engine::GameObject& ring, const GameKit::Layout::BuildContext&) {
            auto* widget = ring.GetComponent<UICountDown>();
            widget->_countDownText = Engine::Handle<Engine::Label>(ring.GetComponentInChildren<Engine::Label>(true));
            // A ring without a child called "Fill" leaves the picture handle empty; the count
            // still runs, as Show tests both handles.
            if (Engine::GameObject* fill = ring.Find("Fill"))
                widget->_countDownImage = Engine::Handle<Engine::Image>(fill->GetComponent<Engine::Image>());
        });
}

}  // namespace Cadenzo
