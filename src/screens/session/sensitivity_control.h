#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/calibration/touch_sencitive.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"

#include <type_traits>

namespace Cadenzo {

/// The drag-sensitivity control: the value over minus, the slider with its glow ("Glow") and plus, wired to a
/// `Widget` (a `TouchSencitive`) on the node, which saves nothing by itself: a confirm or apply button does.
template <class Widget>
GameKit::Layout::Node SensitivityControl() {
    static_assert(std::is_base_of_v<TouchSencitive, Widget>);
    using GameKit::Layout::Anchor;
    return GameKit::Layout::Node("Sensitivity")
        .Size(860, 260)
        .template With<Widget>()
        .Children({
            Style::Label("Value", "", Style::Display().Sized(96)).Top(0).Size(400, 110),
            Style::Art("Glow", "glow", Style::Cyan.WithAlpha(0.55f)).Bottom(-40).Size(760, 200),
            Style::RoundButton("Minus", "icon_back", 100).At(Anchor::BottomLeft).Offset(10, 20),
            Style::SliderBar("Slider", 540, 28).Bottom(56),
            Style::RoundButton("Plus", "icon_chevron_right", 100).At(Anchor::BottomRight).Offset(-10, 20),
        })
        .AfterBuild([](Engine::GameObject& o, const GameKit::Layout::BuildContext&) {
            auto* widget = o.GetComponent<Widget>();
            widget->instancelyApply = false;
            widget->sliderSencitive = Engine::Handle<Engine::Slider>(o.Find("Slider")->GetComponent<Engine::Slider>());
            widget->sencitiveText = Engine::Handle<Engine::Label>(o.Find("Value")->GetComponent<Engine::Label>());
            Engine::Handle<Widget> handle(*widget);
            o.Find("Minus")->GetComponent<Engine::Button>()->onClick.Add([handle] {
                if (auto* w = handle.Get()) w->OnMinusBtnClick();
            });
            o.Find("Plus")->GetComponent<Engine::Button>()->onClick.Add([handle] {
                if (auto* w = handle.Get()) w->OnPlusBtnClick();
            });
        });
}

}  // namespace Cadenzo
