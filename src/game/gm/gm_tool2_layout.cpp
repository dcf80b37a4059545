// The look of the tester's tool: hidden number keys along the top edge, the GM button and the sliding panel with
// its controls, the FPS read-out and the log viewer, in the house style.
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "game/gm/editor_gm_tool.h"
#include "game/gm/gm_access_code.h"
#include "game/gm/gm_tool2.h"
#include "game/style/widgets.h"
#include "kit/debug_panel/combo_to_show_gm_tool.h"
#include "kit/debug_panel/fps_graph.h"
#include "kit/debug_panel/gm_gui_concept.h"
#include "kit/debug_panel/log_viewer.h"

namespace Cadenzo {

namespace {

using GameKit::GM::ButtonActionable;
using GameKit::GM::DropdownOptionsActionable;
using GameKit::GM::GMCommandActionable;
using GameKit::GM::GMGuiConcept;
using GameKit::GM::InputFieldActionable;
using GameKit::GM::ToggleActionable;
using GameKit::Layout::Anchor;
using GameKit::Layout::Node;

/// Above every view and popup.
constexpr int kSortingOrder = 30000;
/// Number keys 1 to 9 share a strip this tall along the top edge, above the screens' own top bars.
constexpr float kKeyStripHeight = 48;
// There is no key for 0, so an access code from the settings has to keep to the digits 1 to 9.
constexpr int kKeyCount = 9;
/// The GM button takes the strip's right end, clear of the pause disc and the settings button under the strip.
constexpr float kGMButtonWidth = 100;
// Taller than the key strip by 8; the button hangs 2 below the top edge and so ends at 58.
constexpr float kGMButtonHeight = 56;
constexpr float kPanelWidth = 780;
// Text fields and dropdowns are 20 lower than this, 68, the same height as the RUN button beside
// them.
constexpr float kRowHeight = 88;

Style::TextStyle RowText() { return Style::Body().Sized(32).Aligned(Engine::Alignment::MiddleLeft); }

/// A control's row: a raised card that its column stretches to the panel's width.
Node Row(std::string name) {
    // A width of -1 with a flexible share of 1 sets no width of its own and takes what the column
    // gives; the flexible height of 0 keeps the row at 88 however few rows there are.
    return Style::Card(std::move(name), Style::Raised)
        .Preferred(-1, kRowHeight, 1, 0)
        .With<Engine::HorizontalLayoutGroup>([](Engine::HorizontalLayoutGroup& g) {
            g.spacing = 16;
            g.paddingLeft = 28;
            g.paddingRight = 12;
            g.childAlignment = Engine::Alignment::MiddleLeft;
            // The group sizes the children from their preferred and flexible sizes. With forced
            // expansion off, spare width goes only to a child with a flexible share, so a 64 wide
            // toggle box or the RUN button keeps its size.
            g.controlChildWidth = g.controlChildHeight = true;
            g.childForceExpandWidth = g.childForceExpandHeight = false;
        });
}

// Without a width the label takes the row's spare width and pushes the control to the right end.
// With a width it stays fixed, and the control after it takes the rest.
Node RowLabel(float width = -1) {
    return Style::Label("Label", "", RowText()).Preferred(width, kRowHeight, width < 0 ? 1 : 0, 0);
}

/// A step that stores the object in a handle member of its parent's component C (the parent's components exist
/// before its children are built).
template <class C, class M>
Node::Step AsPartOfParent(Engine::Handle<M> C::* member) {
    // Runs on the finished child and looks up one level only. If there is no parent, or the parent
    // has no C, nothing is stored and the handle keeps its value. For a GameObject member the
    // object itself is stored, otherwise its component of type M.
    return [member](Engine::GameObject& o, const GameKit::Layout::BuildContext&) {
        if (C* owner = o.Parent() ? o.Parent()->GetComponent<C>() : nullptr) {
            if constexpr (std::is_same_v<M, Engine::GameObject>)
                owner->*member = Engine::Handle<M>(o);
            else
                owner->*member = Engine::Handle<M>(o.GetComponent<M>());
        }
    };
}

// A negative width makes the field take the row's spare width, as with RowLabel; the same holds
// for Choice.
Node Field(std::string name, float width) {
    return Style::Card(std::move(name), Style::Ink, 24)
        .Preferred(width, kRowHeight - 20, width < 0 ? 1 : 0, 0)
        .With<Engine::InputField>()
        .Children({Style::Label("Text", "", RowText())
                       .Fill(20, 0, 20, 0)
                       .Then([](Engine::GameObject& o, const GameKit::Layout::BuildContext&) {
                           // The input field receives its text label through a call and not
                           // through a handle member, so AsPartOfParent, used for the placeholder
                           // below, does not fit here.
                           if (auto* field = o.Parent()->GetComponent<Engine::InputField>())
                               field->SetTextLabel(*o.GetComponent<Engine::Label>());
                       }),
                   Style::Label("Placeholder", "", RowText().Colored(Style::Dim).Sized(28))
                       .Fill(20, 0, 20, 0)
                       .Then(AsPartOfParent(&Engine::InputField::placeholder))});
}

Node Choice(std::string name, float width) {
    return Style::Card(std::move(name), Style::Panel, 24)
        .Preferred(width, kRowHeight - 20, width < 0 ? 1 : 0, 0)
        .With<Engine::Dropdown>([](Engine::Dropdown& d) {
            d.rowHeight = kRowHeight;
            // The caption is a label the dropdown supplies itself, not one made by Style::Label,
            // so glyphs, size and colour are copied from the style by hand. An entry too long for
            // the single line ends in an ellipsis.
            Engine::Label& caption = d.Caption();
            const Style::TextStyle style = RowText().Sized(28);
            caption.SetGlyphSource(Style::Glyphs(style.weight));
            caption.fontSize = style.size;
            caption.SetColor(style.color);
            caption.wrap = false;
            caption.overflow = Engine::Label::Overflow::Ellipsis;
        });
}

template <class C>
GMGuiConcept::Template<C> Make(const Node& tree) {
    // The tree is captured by value because callers pass a temporary, which is gone by the time
    // the panel uses the template. Each call builds another control from the same tree under the
    // given parent.
    return [tree](Engine::GameObject& parent) -> C& { return tree.BuildView<C>(parent); };
}

/// The controls of the panel in the house style.
GMGuiConcept PanelConcept() {
    // In each template the row carries the component that drives the control, and Bind connects
    // the inner parts to that component's members. A part left unbound would be drawn but not
    // reachable from the component.
    GMGuiConcept gui;
    // The whole row is the button, so `me` is bound on the row itself and not on a child.
    gui.ButtonPrefab = Make<ButtonActionable>(Row("Button")
                                                  .With<Engine::Button>()
                                                  .With<ButtonActionable>()
                                                  .Children({RowLabel().Bind(&ButtonActionable::uiLable)})
                                                  .Bind(&ButtonActionable::me));
    // The argument field gets what the fixed parts leave. In a viewport 780 - 48 = 732 wide,
    // before any padding of the column, the row's padding takes 40, its two gaps 32, the dropdown
    // 300 and RUN 130, which leaves 230.
    gui.GMCommandPrefab = Make<GMCommandActionable>(Row("Command").With<GMCommandActionable>().Children({
        Choice("Entries", 300).Bind(&GMCommandActionable::_dropdown),
        Field("Arguments", -1).Bind(&GMCommandActionable::_inputField),
        Style::PillButton("Run", "RUN", Style::Accent::Cyan, 130, 68)
            .Preferred(130, 68)
            .Bind(&GMCommandActionable::_button),
    }));
    // Only the box carries the Toggle, not the whole row as with a button. The check mark is inset
    // by 12 on each side, so it is 40 wide in the box of 64, and it is registered as the graphic
    // of the Toggle on its parent.
    gui.TogglePrefab = Make<ToggleActionable>(Row("Toggle").With<ToggleActionable>().Children({
        RowLabel().Bind(&ToggleActionable::uiLable),
        Style::Card("Box", Style::Ink, 24)
            .Preferred(64, 64)
            .With<Engine::Toggle>()
            .Children({Style::Card("Check", Style::Cyan, 24)
                           .Fill(12, 12, 12, 12)
                           .Then(AsPartOfParent(&Engine::Toggle::graphic))})
            .Bind(&ToggleActionable::toggle),
    }));
    gui.InputFieldPrefab = Make<InputFieldActionable>(Row("Input").With<InputFieldActionable>().Children({
        RowLabel(320).Bind(&InputFieldActionable::uiLable),
        Field("Field", -1).Bind(&InputFieldActionable::inputField),
    }));
    // The label is 320 wide, as in the input row above, so that the controls of both kinds of row
    // start at the same x.
    gui.DropdownPrefab =
        Make<DropdownOptionsActionable>(Row("Dropdown")
                                            .With<DropdownOptionsActionable>()
                                            .Children({
                                                RowLabel(320).Bind(&DropdownOptionsActionable::uiLable),
                                                Choice("Options", -1).Bind(&DropdownOptionsActionable::dropdown),
                                            }));
    return gui;
}

/// The panel: the GM button in the upper right corner and, below it, the card that slides in from the right edge
/// (its pivot is at x 0 while hidden, which puts it just past the edge).
Node PanelLayout() {
    // Starts hidden, and GMTool2::ActiveGMTool2 shows it. The card is 280 shorter than the screen
    // area and its centre lies 84 below the middle, which leaves 140 + 84 = 224 free above it and
    // 140 - 84 = 56 below. The title ends 28 + 72 = 100 under the card's top, and the viewport's
    // inset of 112 keeps the rows 12 clear of it.
    return Node("GMPanel").Fill().Hidden().With<EditorGMTool>().Children({
        Style::Card("GMPanelRect", Style::Panel, 40)
            .At(Anchor::RightStretch)
            .Width(kPanelWidth)
            .Height(-(kKeyStripHeight + 232))
            .Offset(0, -(kKeyStripHeight + 120) / 2)
            .Pivot(0, 0.5f)
            .Bind(&EditorGMTool::_rectTransform)
            .Children({
                Style::Label("Title", "GM TOOLS", Style::Heading().Aligned(Engine::Alignment::MiddleLeft))
                    .At(Anchor::TopStretch)
                    .Width(-64)
                    .Height(72)
                    .Offset(0, -28),
                Node("Viewport")
                    .Fill(24, 24, 24, 112)
                    .With<Engine::Image>([](Engine::Image& i) { i.SetColor(Style::Panel.WithAlpha(0)); })
                    .With<Engine::RectMask>()
                    .With<Engine::ScrollRect>()
                    .Children({
                        GameKit::Layout::Column("Controls", 12)
                            .At(Anchor::TopStretch)
                            .Configure<Engine::VerticalLayoutGroup>([](Engine::VerticalLayoutGroup& g) {
                                // Rows fill the column's width but keep their own height. The size
                                // fitter then makes the column as tall as its rows, which gives
                                // the scroll view its range.
                                g.controlChildWidth = g.controlChildHeight = true;
                                g.childForceExpandWidth = true;
                                g.childForceExpandHeight = false;
                            })
                            .With<Engine::ContentSizeFitter>([](Engine::ContentSizeFitter& f) { f.fitHeight = true; })
                            .Then([](Engine::GameObject& o, const GameKit::Layout::BuildContext&) {
                                // The scroll view sits on the parent, so the column has to hand
                                // itself over as the content to be moved.
                                if (auto* scroll = o.Parent()->GetComponent<Engine::ScrollRect>())
                                    scroll->SetContent(o);
                            })
                            .Bind(&EditorGMTool::contaner),
                    }),
            }),
        Style::PillButton("GM", "GM", Style::Accent::Violet, kGMButtonWidth, kGMButtonHeight)
            .At(Anchor::TopRight)
            .Offset(-2, -2)
            .OnClick(&EditorGMTool::DoToggleShow)
            .Bind(&EditorGMTool::_btnGMTool),
    });
}

/// The hidden number keys: transparent, in a row along the top edge up to the GM button, numbered 1 to 9 from the
/// left.
Node KeysLayout() {
    // Being 104 narrower and shifted left by half of that, 52, the strip still starts at the left
    // edge and stops 104 before the right one, 2 clear of the GM button.
    Node strip = GameKit::Layout::Row("GMKeys")
                     .At(Anchor::TopStretch)
                     .Width(-(kGMButtonWidth + 4))
                     .Offset(-(kGMButtonWidth + 4) / 2, 0)
                     .Height(kKeyStripHeight)
                     .Configure<Engine::HorizontalLayoutGroup>([](Engine::HorizontalLayoutGroup& g) {
                         // Forced expansion gives the nine keys equal widths. On an area 1080 wide
                         // they share 976, about 108 each if there are no gaps.
                         g.controlChildWidth = g.controlChildHeight = true;
                         g.childForceExpandWidth = g.childForceExpandHeight = true;
                     })
                     .With<GameKit::GM::ComboToShowGMTool>();
    // The image has alpha 0 but is still there to receive the taps. A pressed scale of 1 keeps the
    // key's size unchanged while it is held.
    for (int k = 1; k <= kKeyCount; ++k)
        strip.Child(Node("GMKey" + std::to_string(k))
                        .Preferred(-1, kKeyStripHeight, 1, 1)
                        .With<Engine::Image>([](Engine::Image& i) { i.SetColor(Engine::Color::White().WithAlpha(0)); })
                        .With<Engine::Button>([](Engine::Button& b) { b.pressedScale = 1; }));
    return strip;
}

// Hidden until ShowGraphyFPS activates it. Its top lies 68 under the edge, clear of the keys, and
// its background takes no taps, so what lies below stays usable.
Node FpsLayout() {
    return Style::Card("FPS", Style::Ink.WithAlpha(0.8f), 24)
        .At(Anchor::TopLeft)
        .Size(420, 64)
        .Offset(24, -(kKeyStripHeight + 20))
        .Hidden()
        .Configure<Engine::Image>([](Engine::Image& i) { i.raycastTarget = false; })
        .With<GameKit::GM::FpsGraph>()
        .Children({Style::Label("Text", "-- FPS", Style::Small().Sized(30).Colored(Style::Green))
                       .Fill(20, 0, 20, 0)
                       .Bind(&GameKit::GM::FpsGraph::text)});
}

/// Along the bottom edge, over the game and the panel alike.
Node LogLayout() {
    // Leaves 24 free at each side and below. The background takes no taps, because the viewer
    // covers the lower part of the game, which has to stay playable while the log is shown.
    return Style::Card("LogViewer", Style::Raised.WithAlpha(0.94f), 40)
        .At(Anchor::BottomStretch)
        .Width(-48)
        .Height(520)
        .Offset(0, 24)
        .Hidden()
        .Configure<Engine::Image>([](Engine::Image& i) { i.raycastTarget = false; })
        .With<GameKit::GM::LogViewer>()
        .Children({Style::Label("Text", "", Style::Small().Sized(26).Colored(Style::Text))
                       .Fill(32, 24, 32, 24)
                       .Configure<Engine::Label>([](Engine::Label& l) {
                           // A few lines rest on the lower edge of the card; long lines wrap, and
                           // text that does not fit is cut and not drawn outside the card.
                           l.alignment = Engine::Alignment::LowerLeft;
                           l.wrap = true;
                           l.overflow = Engine::Label::Overflow::Truncate;
                       })
                       .Bind(&GameKit::GM::LogViewer::text)});
}

}  // namespace

GMTool2& GMTool2::Create(Engine::Scene& scene) {
    Engine::GameObject& root = scene.CreateObject("GMTool2");
    // The tool is put together while its root is inactive, so that Awake runs only once the
    // handles are set. An earlier Awake would call ActiveGMTool2 without a panel, and the panel
    // would be left out of the switching.
    root.SetActive(false);
    auto& rect = Engine::RectOf(root);
    // Anchors at the parent's corners with a size difference of 0 make the root cover its parent
    // at any size.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetSortingOrder(kSortingOrder);

    // Later children draw on top: the panel over the log and the FPS read-out, so that its last rows stay readable
    // while the log is shown, and the keys reachable whatever the tool shows.
    auto& log = LogLayout().BuildView<GameKit::GM::LogViewer>(root);
    auto& fps = FpsLayout().BuildView<GameKit::GM::FpsGraph>(root);
    auto& panel = PanelLayout().BuildView<EditorGMTool>(root);
    // Set before the root is activated, because Awake may switch the panel on at once, and
    // DoUIInit then needs the templates.
    panel._gmConcept = std::make_shared<const GMGuiConcept>(PanelConcept());
    auto& keys = KeysLayout().BuildView<GameKit::GM::ComboToShowGMTool>(root);
    // The code is read once, here; a later change of the setting does not reach keys already
    // built.
    keys.passWord = GMAccessCode();
    // Asks for the tool when the code is matched and captures no reference: the tool is added only
    // below, and a later tool may have replaced it by then.
    keys.onMatched = [] { GMTool2::Instance().ActiveGMTool2(true); };

    auto& tool = root.AddComponent<GMTool2>();
    tool.editorGMTool = Engine::Handle<EditorGMTool>(panel);
    // The graph is held as an object, since ShowGraphyFPS only activates it, while the viewer is
    // held as a component because its `show` flag is set too.
    tool.graphyObj = Engine::Handle<Engine::GameObject>(fps.GetGameObject());
    tool.reporter = Engine::Handle<GameKit::GM::LogViewer>(log);
    // Activation lets Awake run with all the parts in place. If the tool is to be shown from the
    // start, the panel's controls are built here, before Create returns; if not, the panel stays
    // hidden and the switches read off.
    root.SetActive(true);
    return tool;
}

}  // namespace Cadenzo
