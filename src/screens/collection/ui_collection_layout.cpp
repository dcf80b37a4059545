/*
 * Builds the object trees of the collection screen and of its skin and avatar items, then points
 * the components' handles at the finished children. An item builder puts a still picture or a
 * skeleton into a common card, adds the item's component, and looks the children up by path once
 * the tree exists. Node names are therefore also the keys of the state tables and the Find calls,
 * and a renamed node has to be renamed there too. The screen builder makes two tabs and two hidden
 * grids and pairs them in the view's tab list.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/skeleton_graphic.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/style/button_interactive.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "kit/skeleton_viewer/spine_graphic_viewer.h"
#include "screens/ads/ui_skip_it_replacer.h"
#include "screens/collection/ui_collection.h"
#include "screens/collection/ui_collection_item.h"
#include "screens/home/home_layout_metrics.h"

namespace Cadenzo {

using GameKit::Layout::Anchor;
using GameKit::Layout::Node;
namespace Layout = GameKit::Layout;

namespace {
// Shared by the item card and the grid's cells, so that a card fills its cell exactly. Three
// columns with their gaps take 3 * 310 + 2 * 29 = 988 units of width.
constexpr float kCellWidth = 310, kCellHeight = 420;

/// The buttons of an item, one per state. The choose button exists only in "Select": equipping checks no
/// ownership of its own.
Node ButtonGroup() {
    return Layout::Box("Buttons")
        .At(Anchor::Bottom)
        .Offset(0, 24)
        .Pivot(0.5f, 0)
        .Size(260, 84)
        .With<UICollectionItemSkinButtonGroup>()
        .Children({
            Style::PillButton("Select", "SELECT", Style::Accent::Cyan, 260, 84),
            Style::Tag("Selected", "EQUIPPED", Style::Green, 240, 64),
            Style::PillButton("Ad", "0/0", Style::Accent::Violet, 260, 84, "icon_video").AfterBuild(SkipItLook()),
            Style::PillButton("Coin", "0", Style::Accent::Gold, 260, 84, "coin"),
        })
        .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext& ctx) {
            // Each state is named after the one child it shows. The call comes first in this step
            // because the switcher is read back from the object right after it.
            Style::States({{"Select", {"Select"}}, {"Selected", {"Selected"}}, {"Ad", {"Ad"}}, {"Coin", {"Coin"}}})(
                o, ctx);
            auto& group = *o.GetComponent<UICollectionItemSkinButtonGroup>();
            group.vsControlSelect =
                Engine::Handle<Engine::VisualStateSwitcher>(o.GetComponent<Engine::VisualStateSwitcher>());
            // The path relies on the pill button calling its text child "Label". The result of
            // Find is used directly, so a path that matches nothing must not get this far.
            group.textAdButtonText = Engine::Handle<Engine::Label>(o.Find("Ad/Label")->GetComponent<Engine::Label>());
            group.textCoinButtonText =
                Engine::Handle<Engine::Label>(o.Find("Coin/Label")->GetComponent<Engine::Label>());
        });
}

// The picture takes no raycasts, so it does not catch taps or drags meant for the objects around
// it. Its name is what the sprite and avatar builders search for.
Node Picture() {
    return Node("Picture").Top(40).Size(220, 220).With<Engine::Image>([](Engine::Image& i) {
        i.preserveAspect = true;
        i.raycastTarget = false;
    });
}

/// The skeletal preview's box; the viewer inside it is placed by the skin's anchor offset from the box's centre.
Node Figure() {
    // The viewer sits on the same object as the skeleton graphic, and the spine builder reaches it
    // by the path "Figure/Skeleton".
    return Node("Figure").Top(36).Size(210, 200).Children({
        Node("Skeleton")
            .Size(210, 200)
            .With<Engine::SkeletonGraphic>()
            .With<Toolkit::SpinePreviewer::SpineGraphicViewer>(),
    });
}

// The look has to bring its own node name, since the builders find it by that name and not by its
// place among the children. "Outline" is the child that an item's "On" state shows, and the name
// label starts empty.
Node ItemCard(std::string name, Node look) {
    return Style::Card(std::move(name), Style::Panel)
        .Size(kCellWidth, kCellHeight)
        .Children({
            Style::Art("Outline", "outline_r24", Style::Cyan).Fill(),
            Style::Art("Glow", "glow", Style::Violet.WithAlpha(0.35f)).Size(300, 300).Top(20),
            std::move(look),
            Style::Label("Name", "", Style::Heading().Sized(38).Aligned(Engine::Alignment::MiddleCenter))
                .Bottom(120)
                .Size(280, 50),
            ButtonGroup(),
        });
}

// The tab's own image is fully transparent: it draws nothing, but leaves the button an area to be
// tapped while "Lit" is hidden.
Node TabButton(std::string name, std::string text) {
    return Layout::Box(std::move(name))
        .Preferred(300, 96)
        .Size(300, 96)
        .With<Engine::Image>([](Engine::Image& i) { i.SetColor(Engine::Color::White().WithAlpha(0)); })
        .With<UICollectionTab>()
        .With<Engine::Button>()
        .With<ButtonInteractive>()
        .Children({
            Style::Art("Lit", "pill_pink").Fill(),
            Style::Label("Label", std::move(text), Style::Heading().Sized(40).Aligned(Engine::Alignment::MiddleCenter))
                .Fill(),
        })
        .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext& ctx) {
            // "Off" lists no child, so just the label remains; "On" adds the lit pill behind it.
            Style::States({{"Off", {}}, {"On", {"Lit"}}})(o, ctx);
            auto& tab = *o.GetComponent<UICollectionTab>();
            tab.visualState =
                Engine::Handle<Engine::VisualStateSwitcher>(o.GetComponent<Engine::VisualStateSwitcher>());
            tab.pivot = Engine::Handle<Engine::GameObject>(o);
            // The callback holds the tab by reference. Button and tab are components of one
            // object, so neither is meant to outlive the other.
            o.GetComponent<Engine::Button>()->onClick.Add([&tab] { tab.OnButtonClick(); }, &tab);
        });
}

// Holder can be any component with a `container` handle to an object. Inside a template the
// lambda's type is dependent, and so is the result of the first With, which is why the later calls
// need the `template` keyword.
template <class Holder>
Node Grid(std::string name) {
    using namespace HomeLayout;
    // The top margin clears the screen's header: the tab strip starts 120 below the top bar and is
    // 112 high, so it ends at 232, and the grid begins 28 units further down at 260.
    return Node(std::move(name))
        .Fill(kSideMargin, kBottomBarHeight, kSideMargin, kTopBarHeight + 260)
        .Hidden()
        .With<Engine::Image>([](Engine::Image& i) { i.SetColor(Engine::Color::White().WithAlpha(0)); })
        .template With<Engine::ScrollRect>()
        .template With<Holder>()
        .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext&) {
            auto& scroll = *o.GetComponent<Engine::ScrollRect>();
            // The layout goes on the scroll's content and not on the scroll object itself, because
            // the content is what moves and what holds the cells.
            Engine::GameObject& content = scroll.Content();
            auto& grid = content.AddComponent<Engine::GridLayoutGroup>();
            grid.cellSize = {kCellWidth, kCellHeight};
            grid.spacing = {29, 30};
            grid.columns = 3;
            grid.paddingTop = 10;
            grid.paddingBottom = 40;
            // Makes the content as tall as its rows, which gives the scroll its range. Seven items
            // fill three rows: 10 + 3 * 420 + 2 * 30 + 40 = 1370 units.
            content.AddComponent<Engine::ContentSizeFitter>().fitHeight = true;
            // Whatever the holder puts into this container is placed by the grid layout above.
            o.GetComponent<Holder>()->container = Engine::Handle<Engine::GameObject>(content);
        });
}
}  // namespace

namespace {
/// Wires what every skin item has: its states, buttons and name.
void WireSkinItem(Engine::GameObject& o, UICollectionItemSkin& item) {
    // The card is already built here, so an empty context is passed. The switcher is fetched on
    // the next line, so the states must be set up first.
    Style::States({{"Off", {}}, {"On", {"Outline"}}})(o, {});
    item.visualState = Engine::Handle<Engine::VisualStateSwitcher>(o.GetComponent<Engine::VisualStateSwitcher>());
    item.btnGroup = Engine::Handle<UICollectionItemSkinButtonGroup>(
        o.Find("Buttons")->GetComponent<UICollectionItemSkinButtonGroup>());
    item.nameText = Engine::Handle<Engine::Label>(o.Find("Name")->GetComponent<Engine::Label>());
    // Choosing and buying are separate calls. The two buy buttons share one handler without an
    // argument, so the item has to tell from its own skin how it is paid for.
    o.Find("Buttons/Select")->GetComponent<Engine::Button>()->onClick.Add([&item] { item.SelectSkin(); }, &item);
    for (const char* buy : {"Buttons/Ad", "Buttons/Coin"})
        o.Find(buy)->GetComponent<Engine::Button>()->onClick.Add([&item] { item.OnBuySkinClick(); }, &item);
}
}  // namespace

// The returned reference points at a component of the new object under `parent`, so it is valid
// just as long as that object lives.
UICollectionItemSkinSpine& BuildCollectionSkinItemSpine(Engine::GameObject& parent) {
    Engine::GameObject& o = ItemCard("Skin", Figure()).With<UICollectionItemSkinSpine>().Build(parent);
    auto& item = *o.GetComponent<UICollectionItemSkinSpine>();
    WireSkinItem(o, item);
    item._skinSpineGraphic = Engine::Handle<Toolkit::SpinePreviewer::SpineGraphicViewer>(
        o.Find("Figure/Skeleton")->GetComponent<Toolkit::SpinePreviewer::SpineGraphicViewer>());
    return item;
}

// Differs from the skeletal item in the look and the component: the picture is found as a direct
// child of the card.
UICollectionItemSkinSprite& BuildCollectionSkinItemSprite(Engine::GameObject& parent) {
    Engine::GameObject& o = ItemCard("Skin", Picture()).With<UICollectionItemSkinSprite>().Build(parent);
    auto& item = *o.GetComponent<UICollectionItemSkinSprite>();
    WireSkinItem(o, item);
    item._skinImage = Engine::Handle<Engine::Image>(o.Find("Picture")->GetComponent<Engine::Image>());
    return item;
}

// Does its own wiring instead of using WireSkinItem, because an avatar is not a
// UICollectionItemSkin and sends its three buttons to a single handler.
UICollectionItemAvatar& BuildCollectionAvatarItem(Engine::GameObject& parent) {
    Engine::GameObject& o = ItemCard("Avatar", Picture()).With<UICollectionItemAvatar>().Build(parent);
    auto& item = *o.GetComponent<UICollectionItemAvatar>();
    Style::States({{"Off", {}}, {"On", {"Outline"}}})(o, {});
    item.visualSelected = Engine::Handle<Engine::VisualStateSwitcher>(o.GetComponent<Engine::VisualStateSwitcher>());
    item.btnGroup = Engine::Handle<UICollectionItemSkinButtonGroup>(
        o.Find("Buttons")->GetComponent<UICollectionItemSkinButtonGroup>());
    item.avatarImage = Engine::Handle<Engine::Image>(o.Find("Picture")->GetComponent<Engine::Image>());
    // The common card brings a name label, but the avatar component has no handle to fill it, so
    // the label is switched off.
    o.Find("Name")->SetActive(false);
    // Every button of an avatar is the item's own click: it equips an owned avatar and buys the others.
    for (const char* button : {"Buttons/Select", "Buttons/Ad", "Buttons/Coin"})
        o.Find(button)->GetComponent<Engine::Button>()->onClick.Add([&item] { item.OnClick(); }, &item);
    return item;
}

Toolkit::UIView::UIView* BuildUICollection(Engine::GameObject& root) {
    using namespace HomeLayout;
    return &Layout::Screen<UICollection>("UICollection")
                .Children({
                    Style::Label("Title", "Collection", Style::Title()).Top(kTopBarHeight).Size(900, 100),
                    Style::Art("Tabs", "pill", Style::Ink)
                        .Top(kTopBarHeight + 120)
                        .Size(640, 112)
                        .Child(Layout::Row("Row", 16, Engine::Alignment::MiddleCenter)
                                   .Fill(8, 8, 8, 8)
                                   .Children({TabButton("Skins", "Skins"), TabButton("Avatars", "Avatars")})),
                    Grid<UICollectionContentHolderSkin>("SkinGrid"),
                    Grid<UICollectionContentHolderAvatar>("AvatarGrid"),
                    Style::Tag("ComingSoon", "COMING SOON", Style::Gold, 300, 64).Hidden(),
                })
                .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext& ctx) {
                    // The tabs and grids are children of the view, so their handles can be set
                    // just after these have been built.
                    auto& view = ctx.OwnerAs<UICollection>();
                    auto tab = [&](const char* path) {
                        return Engine::Handle<UICollectionTab>(o.Find(path)->GetComponent<UICollectionTab>());
                    };
                    // Each entry joins a tab with the grid it belongs to, skins first and avatars
                    // second. The grids are held through their common base, so the view can treat
                    // both alike.
                    view.tabs = {
                        {tab("Tabs/Row/Skins"), Engine::Handle<UICollectionContentHolderBase>(
                                                    o.Find("SkinGrid")->GetComponent<UICollectionContentHolderSkin>())},
                        {tab("Tabs/Row/Avatars"),
                         Engine::Handle<UICollectionContentHolderBase>(
                             o.Find("AvatarGrid")->GetComponent<UICollectionContentHolderAvatar>())},
                    };
                    view.comingSoon = Engine::Handle<Engine::GameObject>(*o.Find("ComingSoon"));
                })
                .BuildViewInto<UICollection>(root);
}

}  // namespace Cadenzo
