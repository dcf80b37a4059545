/*
 * Builds the name editor's object tree under a given root and connects it to a UIProfileEditName.
 * The tree is a backdrop, a card with the title, close button, input field, message and apply
 * button, and last a full-size layer with the waiting text. Bind fills component handles through
 * member pointers and OnClick ties buttons to the view's methods, while the AfterBuild hooks store
 * handles to whole objects and join the field to its labels. The message starts without text
 * because BeforeShow writes it.
 */
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "screens/social/ui_profile_edit_name.h"

namespace Cadenzo {

using GameKit::Layout::Node;
namespace Layout = GameKit::Layout;

Toolkit::UIView::UIView* BuildUIProfileEditName(Engine::GameObject& root) {
    // The leading & applies to the result of the whole chain, the view that BuildViewInto returns
    // by reference, and not to the temporary screen description.
    return &Layout::Screen<UIProfileEditName>("UIProfileEditName")
                .Children({
                    Style::Backdrop(),
                    Style::Card("Card", Style::Panel, 40)
                        .Size(900, 760)
                        .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext& ctx) {
                            // The card itself is what the shake moves, so its title, field,
                            // message and buttons travel together while the backdrop and the
                            // blocking layer stay still.
                            ctx.OwnerAs<UIProfileEditName>().invalidNameShake = Engine::Handle<Engine::GameObject>(o);
                        })
                        .Children({
                            Style::Label("Title", "Your name", Style::Title().Sized(64)).Top(70).Size(800, 100),
                            Style::CloseButton().OnClick(&UIProfileEditName::OnCloseButtonClick),
                            Style::Card("Field", Style::Raised, 24)
                                .Top(210)
                                .Size(760, 120)
                                .With<Engine::InputField>()
                                .Bind(&UIProfileEditName::inputFieldName)
                                .Children({
                                    // The field opens empty: the prompt stands in it until the first letter.
                                    Style::Label("Placeholder", "Type your name",
                                                 Style::Heading()
                                                     .Sized(48)
                                                     .Colored(Style::Dim)
                                                     .Aligned(Engine::Alignment::MiddleLeft))
                                        .Fill(30, 0, 30, 0),
                                    Style::Label("Text", "",
                                                 Style::Heading().Sized(48).Aligned(Engine::Alignment::MiddleLeft))
                                        .Fill(30, 0, 30, 0)
                                        .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext&) {
                                            // The text label is a child of the field's object, so
                                            // the hook climbs from the label to the input field
                                            // and gives it the label to write into.
                                            auto* field = o.GetComponentInParent<Engine::InputField>();
                                            if (!field) return;
                                            field->SetTextLabel(*o.GetComponent<Engine::Label>());
                                            // The prompt is found by its name among the children
                                            // of the same parent, so the string must match the
                                            // "Placeholder" label declared above; renaming one
                                            // means renaming the other.
                                            field->placeholder =
                                                Engine::Handle<Engine::GameObject>(o.Parent()->Find("Placeholder"));
                                        }),
                                }),
                            Style::Paragraph("Message", "", Style::Body().Colored(Style::Dim))
                                .Top(360)
                                .Size(760, 140)
                                .Bind(&UIProfileEditName::messageText),
                            Style::PillButton("Apply", "SAVE", Style::Accent::Cyan, 520, 120)
                                .Bottom(70)
                                .OnClick(&UIProfileEditName::OnApplyButtonClick),
                        }),
                    Node("Blocking")
                        .Fill()
                        .Hidden()
                        .With<Engine::Image>(
                            [](Engine::Image& i) { i.SetColor(Engine::Color(0.05f, 0.04f, 0.15f, 0.6f)); })
                        .Children({Style::Label("Wait", "Saving...", Style::Heading())})
                        .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext& ctx) {
                            // ShowBlockingUI switches this layer on while a save is pending and
                            // off again afterwards. It is a sibling of the card rather than a
                            // child, so it fills the screen and does not move with the shake.
                            ctx.OwnerAs<UIProfileEditName>().blockingUI = Engine::Handle<Engine::GameObject>(o);
                        }),
                })
                .BuildViewInto<UIProfileEditName>(root);
}

}  // namespace Cadenzo
