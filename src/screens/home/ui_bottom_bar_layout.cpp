/*
 * Builds the bottom bar of the home screens as a tree of nodes: a panel along the bottom edge with
 * a row of five tabs in it. Item describes one tab; once its objects exist, the after-build step
 * looks them up by path, gives them to the tab's BottomMenuItem and adds the tab to the owning
 * UIBottomBar. The node names and those paths must therefore change together.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/style/button_interactive.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "screens/home/ui_bottom_bar.h"

namespace Cadenzo {

using GameKit::Layout::Anchor;
using GameKit::Layout::Node;
namespace Layout = GameKit::Layout;

namespace {
// Five items of this width add up to 5 x 200 = 1000 units.
constexpr float kItemWidth = 200, kBarHeight = 200;

Node Item(BottomMenuItemType type, const std::string& text, const std::string& icon) {
    // The text is both the item's node name and its label, while the parts below have fixed names
    // that are the same in each item.
    return Layout::Box(text)
        .Preferred(kItemWidth, kBarHeight)
        .Size(kItemWidth, kBarHeight)
        .With<Engine::Image>([](Engine::Image& i) { i.SetColor(Engine::Color::White().WithAlpha(0)); })
        .With<BottomMenuItem>([type](BottomMenuItem& item) { item.menuItemType = type; })
        .With<Engine::Button>()
        // The item plays the tab click itself.
        .With<ButtonInteractive>([](ButtonInteractive& b) { b._useSFXOnTouch = false; })
        .Child(Layout::Box("Panel").Fill().Children({
            // The open tab sits on a raised tile that keeps clear of the bar's edges, its icon and name in cyan.
            Style::Art("Selected", "panel_r40", Style::Raised).At(Anchor::Center).Size(176, 164),
            Style::Icon("Icon", icon, 72, Style::Dim).At(Anchor::Center).Offset(0, 22),
            Style::Label("Label", text, Style::Small().Sized(30).Colored(Style::Dim))
                .At(Anchor::Center)
                .Offset(0, -50)
                .Size(kItemWidth, 44),
            Style::Icon("Lock", "icon_lock", 40, Style::Dim).At(Anchor::Center).Offset(44, 56),
        }))
        .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext& ctx) {
            auto& item = *o.GetComponent<BottomMenuItem>();
            item.panel = Engine::Handle<Engine::GameObject>(*o.Find("Panel"));
            // Paths start at the item, and the result of Find is dereferenced at once, so each
            // path used here must match a node described above.
            auto part = [&](const char* path) { return Engine::Handle<Engine::GameObject>(*o.Find(path)); };
            // Looks for a label first and takes the image otherwise: "Panel/Label" gives the
            // Label, "Panel/Icon" the Image. Both then fit the same colour list.
            auto graphic = [&](const char* path) -> Engine::Handle<Engine::Graphic> {
                Engine::GameObject& p = *o.Find(path);
                if (auto* label = p.GetComponent<Engine::Label>()) return Engine::Handle<Engine::Graphic>(label);
                return Engine::Handle<Engine::Graphic>(p.GetComponent<Engine::Image>());
            };
            // One switcher for on/off on the panel, one for the lock on the button.
            auto& onOff = o.Find("Panel")->AddComponent<Engine::VisualStateSwitcher>();
            // On and Off touch the same tile, icon and label, so switching to one undoes all that
            // the other set.
            auto& on = onOff.AddState("On");
            on.activate = {part("Panel/Selected")};
            on.colors = {{graphic("Panel/Icon"), Style::Cyan}, {graphic("Panel/Label"), Style::Cyan}};
            auto& off = onOff.AddState("Off");
            off.deactivate = {part("Panel/Selected")};
            off.colors = {{graphic("Panel/Icon"), Style::Dim}, {graphic("Panel/Label"), Style::Dim}};
            onOff.SetState("Off");
            item.visualState = Engine::Handle<Engine::VisualStateSwitcher>(&onOff);
            // The lock has its own switcher, so locking or unlocking a tab leaves its On or Off
            // state as it was.
            auto& lock = o.AddComponent<Engine::VisualStateSwitcher>();
            lock.AddState("Locked").activate = {part("Panel/Lock")};
            lock.AddState("Unlocked").deactivate = {part("Panel/Lock")};
            lock.SetState("Unlocked");
            item.visualStateLock = Engine::Handle<Engine::VisualStateSwitcher>(&lock);
            // The callback holds the item by reference. Button and item sit on the same object.
            o.GetComponent<Engine::Button>()->onClick.Add([&item] { item.OnClick(); }, &item);
            // Appends, so the order of BottomMenuItems is the order in which the items are built.
            ctx.OwnerAs<UIBottomBar>().BottomMenuItems.emplace_back(&item);
        });
}
}  // namespace

// The bar is 200 + 40 = 240 high and moved down by 40, which leaves 200 above the screen's edge.
// The row hangs from the bar's top with a height of 200, so the tabs fill just that visible part.
Toolkit::UIView::UIView* BuildUIBottomBar(Engine::GameObject& root) {
    return &Layout::Screen<UIBottomBar>("UIBottomBar")
                .Child(Style::Art("Bar", "panel_r40", Style::Panel)
                           .At(Anchor::BottomStretch)
                           .Height(kBarHeight + 40)
                           .Offset(0, -40)
                           .Configure<Engine::Image>([](Engine::Image& i) { i.raycastTarget = true; })
                           .Child(Layout::Row("Items", 0, Engine::Alignment::MiddleCenter)
                                      .At(Anchor::TopStretch)
                                      .Height(kBarHeight)
                                      .Children({
                                          Item(BottomMenuItemType::Home, "Home", "icon_home"),
                                          Item(BottomMenuItemType::Discovery, "Discovery", "icon_discovery"),
                                          Item(BottomMenuItemType::Marathon, "Marathon", "icon_marathon"),
                                          Item(BottomMenuItemType::Collection, "Collection", "icon_collection"),
                                          Item(BottomMenuItemType::Shop, "Shop", "icon_shop"),
                                      })))
                .BuildViewInto<UIBottomBar>(root);
}

}  // namespace Cadenzo
