/*
 * Builds the object tree of the top bar and wires it to the view and its two components. Nodes are
 * declared first, and AfterBuild hooks then look up finished children by name and store them in
 * the fields that the update methods write to. The node names therefore act as keys: renaming
 * "Level", "Coins", "Skipit" or "StarGuide" means changing the paths in the hooks too. Two visual
 * state switchers are filled here under the state names that UITopBar::SetUIState later asks for.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/navigation/guiding_target_id.h"
#include "game/style/widgets.h"
#include "kit/guide/ftue_guiding_target.h"
#include "kit/layout/node.h"
#include "screens/home/ui_top_bar.h"
#include "screens/social/ui_avatar.h"

namespace Cadenzo {

using GameKit::Layout::Anchor;
using GameKit::Layout::Node;
namespace Layout = GameKit::Layout;

namespace {

/// The equipped avatar over a plain disc a little smaller than it, which shows while there is no picture and never
/// fringes the picture's edge.
Node EquippedAvatar() {
    // The disc is 114 across and the picture 120, so a centred picture overlaps the disc by 3
    // units on every side and covers its edge. The picture starts hidden and is bound to
    // UIAvatar::_avatarImage once it has been built. Binding the disc's UIAvatar to the view lets
    // BeforeShow refresh it.
    return Style::Art("Avatar", "circle", Style::Raised)
        .Size(114, 114)
        .With<UIAvatar>([](UIAvatar& a) { a._isUseEquipped = true; })
        .Bind(&UITopBar::avatar)
        .AfterBuild(Style::BindPart("Picture", &UIAvatar::_avatarImage))
        .Child(Style::Art("Picture", "circle", Style::Raised).Size(120, 120).Hidden());
}

}  // namespace

// "Level" and "StarGuide" hang from the top left corner with their pivot at their own top left, so
// their offsets give that corner directly. The label starts 42 down and is 56 high, ending at 98;
// the star row starts at 102, which leaves a gap of 4. Change one height or offset and the other
// has to follow. Both carry the same guiding target id. The star row's own image has zero alpha:
// it adds nothing visible but gives the whole 330 by 56 clickable box a graphic.
Toolkit::UIView::UIView* BuildUITopBar(Engine::GameObject& root) {
    // TopMenu sits on "Top" and StarLevelUI on "StarGuide", so each component's labels are found
    // by paths relative to its own object, such as "Coins/Amount" or "Bar/Fill". The four coin and
    // skip-it states name the counters that belong to them, and NonCoinANonSkipIt names none. The
    // ring opens the profile and the star row opens the guiding star view, both through methods of
    // the view itself.
    return &Layout::Screen<UITopBar>("UITopBar")
                .Child(Layout::Box("Top")
                           .At(Anchor::TopStretch)
                           .Height(200)
                           .Bind(&UITopBar::topRectTransform)
                           .With<TopMenu>()
                           .Children({
                               Style::Art("Ring", "circle", Style::Cyan)
                                   .At(Anchor::Left)
                                   .Size(136, 136)
                                   .Offset(36, -6)
                                   .Configure<Engine::Image>([](Engine::Image& i) { i.raycastTarget = true; })
                                   .OnClick(&UITopBar::ShowOwnerProfile)
                                   .Child(EquippedAvatar()),
                               Style::Label("Level", "Level 0",
                                            Style::Heading().Sized(42).Aligned(Engine::Alignment::MiddleLeft))
                                   .At(Anchor::TopLeft)
                                   .Pivot(0, 1)
                                   .Offset(196, -42)
                                   .Size(300, 56)
                                   .With<GameKit::FTUE::FTUEGuidingTarget>(
                                       [](auto& t) { t.TargetId = GuidingTargetId::GuidingStar; }),
                               Layout::Box("StarGuide")
                                   .At(Anchor::TopLeft)
                                   .Pivot(0, 1)
                                   .Offset(190, -102)
                                   .Size(330, 56)
                                   .With<StarLevelUI>()
                                   .With<GameKit::FTUE::FTUEGuidingTarget>(
                                       [](auto& t) { t.TargetId = GuidingTargetId::GuidingStar; })
                                   .OnClick(&UITopBar::OnShowGuidingStar)
                                   .Children({
                                       Style::ProgressBar("Bar", 150, 26).At(Anchor::Left).Offset(30, 0),
                                       Style::Icon("Star", "star_gold", 52, Engine::Color::White())
                                           .At(Anchor::Left)
                                           .Offset(4, 0),
                                       Style::Label("Stars", "0 / 0",
                                                    Style::Small()
                                                        .Sized(28)
                                                        .Colored(Style::Text)
                                                        .Aligned(Engine::Alignment::MiddleLeft))
                                           .At(Anchor::Left)
                                           .Pivot(0, 0.5f)
                                           .Offset(190, 0)
                                           .Size(120, 40),
                                   })
                                   .AfterBuild(Style::BindPart("Stars", &StarLevelUI::txtStarLv))
                                   .AfterBuild(Style::BindPart("Bar/Fill", &StarLevelUI::imgStarFill))
                                   .With<Engine::Image>(
                                       [](Engine::Image& i) { i.SetColor(Engine::Color::White().WithAlpha(0)); }),
                               Style::CoinCounter("Skipit", "icon_ticket", 170, Style::Gold)
                                   .At(Anchor::Right)
                                   .Offset(-420, -6),
                               Style::CoinCounter("Coins").At(Anchor::Right).Offset(-176, -6),
                               Style::RoundButton("Settings", "icon_settings", 110, Style::Panel)
                                   .At(Anchor::Right)
                                   .Offset(-96, -6)
                                   .Pivot(0.5f, 0.5f)
                                   .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext&) {
                                       // The settings handler belongs to TopMenu and not to the
                                       // view, so it is connected by hand. Parent() must be the
                                       // object that carries TopMenu; wrapping the button in
                                       // another box would break this lookup.
                                       auto* menu = o.Parent()->GetComponent<TopMenu>();
                                       // The handler keeps a plain pointer to the menu, so the
                                       // menu has to stay on the parent for as long as the button
                                       // can be clicked.
                                       o.GetComponent<Engine::Button>()->onClick.Add([menu] { menu->OpenSetting(); },
                                                                                     menu);
                                   }),
                           })
                           .AfterBuild(Style::BindPart("Level", &TopMenu::levelText))
                           .AfterBuild(Style::BindPart("Coins/Amount", &TopMenu::goldText))
                           .AfterBuild(Style::BindPart("Skipit/Amount", &TopMenu::skipitText))
                           .AfterBuild(Style::States({{UITopBar::NonCoinANonSkipIt, {}},
                                                      {UITopBar::HasCoinAHasSkipIt, {"Coins", "Skipit"}},
                                                      {UITopBar::HasCoinANonSkipIt, {"Coins"}},
                                                      {UITopBar::NonCoinAHasSkipIt, {"Skipit"}}},
                                                     &UITopBar::visualState))
                           .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext& ctx) {
                               // The level switcher sits on its own object: one object carries one switcher.
                               Engine::GameObject& level = *o.Find("StarGuide");
                               // The owner is the UITopBar being built; it is needed at the end to
                               // hand over the switcher.
                               auto& view = ctx.OwnerAs<UITopBar>();
                               auto& states = level.AddComponent<Engine::VisualStateSwitcher>();
                               // Both states name the same two parts, one to switch them on and
                               // the other to switch them off, so the result does not depend on
                               // which state came before. The star icon is in neither list and
                               // stays as it is.
                               states.AddState(UITopBar::HAS_LEVEL_UPGRADE).activate = {
                                   Engine::Handle<Engine::GameObject>(*o.Find("StarGuide/Bar")),
                                   Engine::Handle<Engine::GameObject>(*o.Find("StarGuide/Stars"))};
                               // A part added to the list above belongs in this one as well, or it
                               // would stay visible after a change to the state without levels.
                               states.AddState(UITopBar::NON_LEVEL_UPGRADE).deactivate = {
                                   Engine::Handle<Engine::GameObject>(*o.Find("StarGuide/Bar")),
                                   Engine::Handle<Engine::GameObject>(*o.Find("StarGuide/Stars"))};
                               // SetUIState skips the level state while this handle is empty, so
                               // the bar and the star count would never be switched without it.
                               view.levelVisualState = Engine::Handle<Engine::VisualStateSwitcher>(&states);
                           }))
                .BuildViewInto<UITopBar>(root);
}

}  // namespace Cadenzo
