/*
 * Describes the song list's search bar as a tree of nodes: the text field with its clear button,
 * the filter button, a scrolling row of filter tabs, and a sort panel with two drop-downs and a
 * switch. The helpers that return a Node only describe parts; once the tree is built, the
 * AfterBuild steps look up the finished children by path, store handles to them in the components
 * and connect the clicks to the components' methods. Those paths repeat the names given to the
 * nodes, so a node and its lookups must be renamed together.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "game/style/button_interactive.h"
#include "game/style/tab_button.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "kit/widgets/ui_tab.h"
#include "screens/home/ui_home_tab_item.h"
#include "screens/song_list/ui_drop_down.h"
#include "screens/song_list/ui_home_filter_ver2.h"
#include "screens/song_list/ui_search_bar.h"
#include "screens/song_list/ui_toggle.h"

namespace Cadenzo {

using GameKit::Layout::Anchor;
using GameKit::Layout::Node;
namespace Layout = GameKit::Layout;

namespace {

// Shared by the bar, its field, the tab row and the sort panel. The panel's padding of 40 on each
// side leaves 1000 - 80 = 920, the width written out for the drop-downs and the switch, so these
// numbers must change together.
constexpr float kBarWidth = 1000;

/// The bar's controls press like buttons but leave the click sound to the bar, which plays it for every change.
void QuietPress(ButtonInteractive& b) { b._useSFXOnTouch = false; }

/// A choice of a drop-down: a pill that is lit while chosen.
Node Choice(const std::string& id, float width) {
    // The id serves three ends: it names the node, by which DropDown finds the tab again, it is
    // the tab's id, and it is the text shown. Changing the caption therefore changes the id as
    // well.
    return Style::TabButton(Style::Art(id, "pill", Style::Raised)
                                .Preferred(width, 84)
                                .Size(width, 84)
                                .Configure<Engine::Image>([](Engine::Image& i) { i.raycastTarget = true; }),
                            false)
        .Configure<GameKit::UITab>([id](GameKit::UITab& tab) { tab.SetTabId(id); })
        .Children({
            Style::Art("Lit", "pill_pink").Fill(),
            Style::Label("Label", id, Style::Small().Sized(32)).Fill(),
        })
        .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext&) {
            Style::LightWhenOn(o, *o.GetComponent<GameKit::UITab>());
        });
}

/// A drop-down: a header with the title and the chosen value, and below it the box of its choices, which grows
/// from nothing to its full height as it opens; the column and the panel around it grow with it, and the box clips
/// the choices to what has grown so far.
Node DropDown(const std::string& name, std::string title, const std::vector<std::string>& ids) {
    // The open height is 12 + 84 = 96. The gap is counted as part of the box, so it grows and
    // shrinks with it and a closed drop-down leaves no empty strip under its header.
    constexpr float kGap = 12, kChoiceHeight = 84, kOpenHeight = kGap + kChoiceHeight;
    // The row hangs by its top edge from the top of the box, one gap down, so the choices stay in
    // place under the header while the lower edge of the box moves past them.
    Node choices = Layout::Row("Choices", 12, Engine::Alignment::MiddleLeft)
                       .At(Anchor::Top)
                       .Pivot(0.5f, 1)
                       .Offset(0, -kGap)
                       .Size(920, kChoiceHeight);
    // Each choice gets an equal share of what the spaces leave: three ids give (920 - 24) / 3,
    // about 298.7, and five give (920 - 48) / 5 = 174.4. The 12 must match the spacing of the row
    // above. The list must not be empty, since size() - 1 would wrap around and the division would
    // be by zero.
    const float width = (920 - 12 * float(ids.size() - 1)) / float(ids.size());
    for (const std::string& id : ids) choices.Child(Choice(id, width));
    // Described at its open size; UIDropDown gets the same 96 as _height, and handles to this
    // object and its canvas group, in the steps below.
    Node options = Node("Options")
                       .Preferred(920, kOpenHeight)
                       .Size(920, kOpenHeight)
                       .With<Engine::RectMask>()
                       .With<Engine::CanvasGroup>()
                       .Child(std::move(choices));
    return Layout::Column(name, 0, Engine::Alignment::UpperLeft)
        .Preferred(920, -1)
        .Size(920, 200)
        .With<UIDropDown>([](UIDropDown& d) { d._height = kOpenHeight; })
        .Children({
            Style::Art(name + "Header", "pill", Style::Ink)
                .Preferred(920, kChoiceHeight)
                .Size(920, kChoiceHeight)
                .Configure<Engine::Image>([](Engine::Image& i) { i.raycastTarget = true; })
                .With<Engine::Button>()
                .With<ButtonInteractive>(QuietPress)
                .Children({
                    Style::Label("Title", std::move(title),
                                 Style::Caption().Sized(32).Aligned(Engine::Alignment::MiddleLeft))
                        .Fill(32, 0, 460, 0),
                    Style::Label("Value", "", Style::Heading().Sized(34).Aligned(Engine::Alignment::MiddleRight))
                        .Fill(400, 0, 90, 0),
                    Style::Icon("Chevron", "icon_chevron_right", 40, Style::Dim).At(Anchor::Right).Offset(-36, 0),
                }),
            std::move(options),
        })
        .AfterBuild([ids, name](Engine::GameObject& o, const Layout::BuildContext&) {
            // The closure holds copies of ids and name because it runs when the tree is built,
            // after this function has returned.
            auto& dropdown = *o.GetComponent<UIDropDown>();
            // The header's name is made from the drop-down's own, so for "SortType" the path is
            // "SortTypeHeader/Value".
            dropdown._textSortNameType =
                Engine::Handle<Engine::Label>(o.Find(name + "Header/Value")->GetComponent<Engine::Label>());
            // Tabs are added in the order of ids, so for "SortType" they come as Default, Score,
            // Name. Ids must differ within one drop-down, because each tab is found by its name.
            for (const std::string& id : ids)
                dropdown.tabs.emplace_back(o.Find("Options/Choices/" + id)->GetComponent<GameKit::UITab>());
            o.Find(name + "Header")
                ->GetComponent<Engine::Button>()
                ->onClick.Add([&dropdown] { dropdown.Toggle(); }, &dropdown);
        })
        .AfterBuild(Style::BindPart("Options", &UIDropDown::options))
        .AfterBuild(Style::BindPart("Options", &UIDropDown::canvasGroup));
}

/// The ascending switch of the sort panel.
Node AscendingToggle() {
    // Both icons sit at the same place on the right, and the visual state decides which one shows.
    // The whole pill takes the click, not just the icon.
    return Style::Art("Ascending", "pill", Style::Ink)
        .Preferred(920, 84)
        .Size(920, 84)
        .Configure<Engine::Image>([](Engine::Image& i) { i.raycastTarget = true; })
        .With<Engine::Button>()
        .With<ButtonInteractive>(QuietPress)
        .With<UIToggle>()
        .Children({
            Style::Label("Title", "Ascending", Style::Caption().Sized(32).Aligned(Engine::Alignment::MiddleLeft))
                .Fill(32, 0, 400, 0),
            Style::Icon("Off", "circle", 52, Style::Dim).At(Anchor::Right).Offset(-36, 0),
            Style::Icon("On", "icon_check", 52, Style::Cyan).At(Anchor::Right).Offset(-36, 0),
        })
        .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext& ctx) {
            // This has to run before the switcher is fetched below. The state names must stay "On"
            // and "Off", the strings that UIToggle::Show passes to SetState.
            Style::States({{"Off", {"Off"}}, {"On", {"On"}}})(o, ctx);
            auto* toggle = o.GetComponent<UIToggle>();
            toggle->visualState =
                Engine::Handle<Engine::VisualStateSwitcher>(o.GetComponent<Engine::VisualStateSwitcher>());
            // The click goes through Click and not SetValue, so that OnClick is raised and the
            // combo-box rule is applied.
            o.GetComponent<Engine::Button>()->onClick.Add([toggle] { toggle->Click(); }, toggle);
        });
}

/// One filter tab, built at run time for each remote filter.
UIHomeTabItem& BuildHomeTab(Engine::GameObject& container) {
    // Unlike the helpers that return a Node, this one builds at once into the container and
    // returns the live component. FilterTabs passes its address on as tabTemplate, so the
    // signature must keep fitting that field. The caption starts empty, and textTabName gives
    // access to its label.
    Engine::GameObject& o =
        Style::TabButton<UIHomeTabItem>(Style::Art("Tab", "pill", Style::Panel)
                                            .Preferred(220, 76)
                                            .Size(220, 76)
                                            .Configure<Engine::Image>([](Engine::Image& i) { i.raycastTarget = true; }),
                                        false)
            .Children({
                Style::Art("Lit", "pill_cyan").Fill(),
                Style::Label("Label", "", Style::Small().Sized(32)).Fill(),
            })
            .Build(container);
    auto& tab = *o.GetComponent<UIHomeTabItem>();
    Style::LightWhenOn(o, tab);
    tab.textTabName = Engine::Handle<Engine::Label>(o.Find("Label")->GetComponent<Engine::Label>());
    return tab;
}

// The sideways scrolling row of filter tabs. It is described without any tab: its component
// receives BuildHomeTab as the template, and after the build the container, scroll view and layout
// group it works with.
Node FilterTabs() {
    return Node("FilterTabs")
        .At(Anchor::TopStretch)
        .Height(90)
        .Offset(0, -130)
        .With<Engine::Image>([](Engine::Image& i) { i.SetColor(Engine::Color::White().WithAlpha(0)); })
        .With<Engine::ScrollRect>([](Engine::ScrollRect& s) {
            s.horizontal = true;
            s.vertical = false;
        })
        .With<UIHomeFilterVer2>([](UIHomeFilterVer2& row) { row.tabTemplate = &BuildHomeTab; })
        // As wide as its tabs, so that the row scrolls to the last of them.
        .Child(Layout::Row("Tabs", 16, Engine::Alignment::MiddleLeft)
                   .At(Anchor::Left)
                   .Pivot(0, 0.5f)
                   .Size(kBarWidth, 90)
                   .With<Engine::ContentSizeFitter>([](Engine::ContentSizeFitter& f) { f.fitWidth = true; }))
        .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext&) {
            auto& row = *o.GetComponent<UIHomeFilterVer2>();
            Engine::GameObject& tabs = *o.Find("Tabs");
            // The scroll view moves the "Tabs" child, and the same object is the container for the
            // tabs, so each tab added widens what can be scrolled.
            o.GetComponent<Engine::ScrollRect>()->SetContent(tabs);
            row.container = Engine::Handle<Engine::GameObject>(tabs);
            row.scrollRect = Engine::Handle<Engine::ScrollRect>(o.GetComponent<Engine::ScrollRect>());
            row.horizontalLayoutGroup =
                Engine::Handle<Engine::HorizontalLayoutGroup>(tabs.GetComponent<Engine::HorizontalLayoutGroup>());
        });
}

}  // namespace

// Puts the bar together and leaves placing and building it to the caller. The field is 1000 - 130
// = 870 wide, which leaves a space of 20 before the filter button of 110. The filter tabs and the
// sort panel are both offset 130 down from the bar's top, so they lie outside its own height of
// 110.
Node SearchBarNode(std::string name) {
    return Node(std::move(name))
        .Size(kBarWidth, 110)
        .With<UISearchBar>()
        .Children({
            Style::Art("Field", "pill", Style::Panel)
                .At(Anchor::Left)
                .Pivot(0, 0.5f)
                .Size(kBarWidth - 130, 110)
                .Configure<Engine::Image>([](Engine::Image& i) { i.raycastTarget = true; })
                .Children({
                    Style::Icon("Icon", "icon_search", 52, Style::Dim).At(Anchor::Left).Offset(36, 0),
                    Style::Label("Placeholder", "Search songs",
                                 Style::Body().Sized(38).Colored(Style::Dim).Aligned(Engine::Alignment::MiddleLeft))
                        .Fill(110, 0, 110, 0),
                    Style::Label("Text", "", Style::Body().Sized(38).Aligned(Engine::Alignment::MiddleLeft))
                        .Fill(110, 0, 110, 0),
                    Style::RoundButton("ClearSearch", "icon_close", 72, Style::Raised)
                        .At(Anchor::Right)
                        .Offset(-24, 0)
                        .Pivot(1, 0.5f),
                })
                .With<Engine::InputField>()
                .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext&) {
                    // The text and the placeholder have the same margins, so typed text appears
                    // exactly where the placeholder stood. The right margin of 110 keeps both
                    // clear of the clear button, which reaches 24 + 72 = 96 in from the edge.
                    auto& field = *o.GetComponent<Engine::InputField>();
                    field.SetTextLabel(*o.Find("Text")->GetComponent<Engine::Label>());
                    field.placeholder = Engine::Handle<Engine::GameObject>(*o.Find("Placeholder"));
                    field.characterLimit = 40;
                }),
            Style::RoundButton("Filter", "icon_filter", 110, Style::Panel).At(Anchor::Right).Pivot(1, 0.5f),
            FilterTabs(),
            Style::Card("SortPanel", Style::Raised, 40)
                .At(Anchor::Top)
                .Pivot(0.5f, 1)
                .Offset(0, -130)
                .Size(kBarWidth, 380)
                // As tall as its controls: an open drop-down makes it grow.
                .With<Engine::VerticalLayoutGroup>([](Engine::VerticalLayoutGroup& g) {
                    // With both drop-downs closed the panel is 30 + 84 + 20 + 84 + 20 + 84 + 30 =
                    // 352 high, and one open drop-down adds 96 to make 448. The fitter sets this
                    // height, so the 380 above is only a starting value.
                    g.spacing = 20;
                    g.paddingLeft = g.paddingRight = 40;
                    g.paddingTop = g.paddingBottom = 30;
                    // Without forced expansion the controls keep their own sizes instead of being
                    // stretched over spare room.
                    g.childForceExpandWidth = g.childForceExpandHeight = false;
                    g.childAlignment = Engine::Alignment::UpperCenter;
                })
                .With<Engine::ContentSizeFitter>([](Engine::ContentSizeFitter& f) { f.fitHeight = true; })
                .Children({
                    DropDown("SortType", "Sort by", {"Default", "Score", "Name"}),
                    DropDown("Group", "Show", {"All", "Collected", "Normal", "Hard", "Extreme"}),
                    AscendingToggle(),
                }),
        })
        .AfterBuild(Style::BindPart("Field", &UISearchBar::_inputFieldSearch))
        .AfterBuild(Style::BindPart("Field/ClearSearch", &UISearchBar::clearButton))
        .AfterBuild(Style::BindPart("FilterTabs", &UISearchBar::_homeFilterVer2))
        .AfterBuild(Style::BindPart("SortPanel", &UISearchBar::sortPanel))
        .AfterBuild(Style::BindPart("SortPanel/SortType", &UISearchBar::_dropdownSearchType))
        .AfterBuild(Style::BindPart("SortPanel/Group", &UISearchBar::_dropdownSearchGroup))
        .AfterBuild(Style::BindPart("SortPanel/Ascending", &UISearchBar::_toggleSort))
        .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext& ctx) {
            auto* bar = o.GetComponent<UISearchBar>();
            o.Find("Field/ClearSearch")
                ->GetComponent<Engine::Button>()
                ->onClick.Add([bar] { bar->ClearSearch(); }, bar);
            o.Find("Filter")->GetComponent<Engine::Button>()->onClick.Add([bar] { bar->ToggleSortPanel(); }, bar);
            // "Normal" names no part, so the filter tabs show only in the two filter states. The
            // sort panel belongs to none of the states; the filter button reaches it through
            // ToggleSortPanel. The switcher is fetched after this call, so the order matters.
            Style::States({{"Normal", {}}, {"UIFilter1", {"FilterTabs"}}, {"UIFilter2", {"FilterTabs"}}})(o, ctx);
            bar->_vsAbFilterVer2 =
                Engine::Handle<Engine::VisualStateSwitcher>(o.GetComponent<Engine::VisualStateSwitcher>());
        });
}

}  // namespace Cadenzo
