/*
 * Builds the countdown ring as a layout node and hands its UICountDown the label and the image it
 * works with.
 */
#include "screens/session/count_down_layout.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/style/widgets.h"
#include "screens/session/ui_count_down.h"

namespace Cadenzo {

GameKit::Layout::Node CountDownRing(std::string name, float size) {
    return Style::Ring(std::move(name), size, Style::Pink)
        .With<UICountDown>()
        .AfterBuild([](Engine::GameObject& ring, const GameKit::Layout::BuildContext&) {
            // The component was added by With above, and Number and Fill must be the names
            // Style::Ring gives its children.
            auto* countDown = ring.GetComponent<UICountDown>();
            countDown->_countDownText =
                Engine::Handle<Engine::Label>(ring.Find("Number")->GetComponent<Engine::Label>());
            countDown->_countDownImage =
                Engine::Handle<Engine::Image>(ring.Find("Fill")->GetComponent<Engine::Image>());
        });
}

}  // namespace Cadenzo
