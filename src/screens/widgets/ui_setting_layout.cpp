/*
 * Builds the settings screen from three layers of helpers: BuildUISetting lays out the card,
 * SwitchRow makes one line of it and Switch makes the toggle at the line's end. Member pointers
 * are handed down through them, so each toggle ends up in its own handle of UISetting. The
 * switches start off here, and BeforeShow loads the real values.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/style/button_interactive.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "screens/widgets/toggle_setting.h"
#include "screens/widgets/ui_setting.h"

namespace Cadenzo {

using GameKit::Layout::Anchor;
using GameKit::Layout::Node;
namespace Layout = GameKit::Layout;

namespace {
/// A switch: the dim track with the knob on the left, covered by the lit track with the knob on the right while on.
Node Switch(std::string name, Engine::Handle<ToggleSetting> UISetting::* member) {
    // The track must take raycasts for the button on it to get taps. Each 68-wide knob keeps 12
    // from its end of the 168 by 92 track: 12 to 80 when off, 88 to 156 when on. The same 12
    // remains above and below.
    return Style::Art(std::move(name), "pill", Style::Ink)
        .Size(168, 92)
        .Configure<Engine::Image>([](Engine::Image& i) { i.raycastTarget = true; })
        .With<Engine::Button>()
        .With<ButtonInteractive>()
        .With<ToggleSetting>()
        .Children({
            Style::Art("Off", "circle", Style::Dim).Size(68, 68).At(Anchor::Left).Offset(12, 0),
            Style::Art("On", "pill_cyan")
                .Fill()
                .Child(Style::Art("Knob", "circle", Style::Text).Size(68, 68).At(Anchor::Right).Offset(-12, 0)),
        })
        .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext&) {
            auto* toggle = o.GetComponent<ToggleSetting>();
            // The two looks are found by name among the direct children, so these names must match
            // those given to Style::Art above. The lit knob needs no handle, being a child of
            // "On".
            for (const auto& child : o.Children()) {
                if (child->Name() == "On") toggle->toggleOn = Engine::Handle<Engine::GameObject>(*child);
                if (child->Name() == "Off") toggle->toggleOff = Engine::Handle<Engine::GameObject>(*child);
            }
            // Comes after the handles are filled, so the toggle has both looks when it gets its
            // first value.
            toggle->SetValueWithoutNotify(false);
            o.GetComponent<Engine::Button>()->onClick.Add([toggle] { toggle->Toggle(); }, toggle);
        })
        .Bind(member);
}

/// One line of the card: an icon, a name and a switch.
Node SwitchRow(std::string name, const std::string& icon, std::string text,
               Engine::Handle<ToggleSetting> UISetting::* member) {
    // The row's name is made before the name is moved into Switch: "Music" gives a row "MusicRow"
    // holding a switch "Music". Across the 780, the icon takes 40 to 104, the text 132 to 532 and
    // the switch 580 to 748.
    return Style::Card(name + "Row", Style::Raised)
        .Size(780, 140)
        .Children({
            Style::Icon("Icon", icon, 64, Style::Cyan).At(Anchor::Left).Offset(40, 0),
            Style::Label("Name", std::move(text), Style::Heading().Sized(44))
                .At(Anchor::Left)
                .Size(400, 80)
                .Pivot(0, 0.5f)
                .Offset(132, 0),
            Switch(std::move(name), member).At(Anchor::Right).Offset(-32, 0),
        });
}
}  // namespace

Toolkit::UIView::UIView* BuildUISetting(Engine::GameObject& root) {
    // The version line hangs from the bottom edge, so it moves up by 300 when BeforeShow shortens
    // the card from 1000 to 700. It then starts at 594, just below the vibration row's end at 540,
    // and reaches into the policy button's place, which is why the short card goes with a hidden
    // button.
    return &Layout::Screen<UISetting>("UISetting")
                .Children({
                    Style::Backdrop().OnClick(&UISetting::Close),
                    Style::Card("Card", Style::Panel, 40)
                        .Size(900, UISetting::kCardHeight)
                        .Bind(&UISetting::card)
                        .Children({
                            Style::Label("Title", "Settings", Style::Title()).Top(70).Size(700, 100),
                            Style::CloseButton().OnClick(&UISetting::Close),
                            SwitchRow("Music", "icon_music", "Music", &UISetting::toggleMusic).Top(230),
                            SwitchRow("Vibration", "icon_vibration", "Vibration", &UISetting::toggleHaptic).Top(400),
                            Style::PillButton("PrivacyPolicy", "PRIVACY POLICY", Style::Accent::Violet, 560, 112)
                                .Top(640)
                                .OnClick(&UISetting::OnPolicyButtonClick)
                                .Bind(&UISetting::policyButton),
                            Style::Label("Version", "", Style::Caption().Sized(30))
                                .Bottom(56)
                                .Size(800, 50)
                                .Bind(&UISetting::textVersion),
                        }),
                })
                .BuildViewInto<UISetting>(root);
}

}  // namespace Cadenzo
