/*
 * Builds the feedback form as a backdrop with a card on top and connects the text box to the view.
 * The input field is added after its labels exist, since it finds them by name.
 */
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "screens/progression/ui_feedback.h"

namespace Cadenzo {

using GameKit::Layout::Anchor;
using GameKit::Layout::Node;
namespace Layout = GameKit::Layout;

namespace {
/// The longest text the form takes, in characters.
constexpr int kCharacterLimit = 500;
}  // namespace

// Backdrop and close button both call Hide, so either way out reaches AfterHide; the send button
// hides the form through its own handler. Down the 900 high card the title spans 70 to 170, the
// question 180 to 290 and the field 320 to 600, while the button takes 690 to 820. The placeholder
// and the typed text share the same insets, so typing starts where the hint stood.
Toolkit::UIView::UIView* BuildUIFeedback(Engine::GameObject& root) {
    return &Layout::Screen<UIFeedback>("UIFeedback")
                .Children({
                    Style::ClosingBackdrop(&UIFeedback::Hide),
                    Style::Card("Card", Style::Panel, 40)
                        .Size(900, 900)
                        .Offset(0, 200)
                        .Children({
                            Style::CloseButton().OnClick(&UIFeedback::Hide),
                            Style::Label("Title", "Your feedback", Style::Title()).Top(70).Size(700, 100),
                            Style::Paragraph("Text", "What would make the game better for you?",
                                             Style::Body().Colored(Style::Dim).Aligned(Engine::Alignment::MiddleCenter))
                                .Top(180)
                                .Size(840, 110),
                            Style::Card("Field", Style::Raised, 24)
                                .Top(320)
                                .Size(780, 280)
                                .Children({
                                    Style::Label(
                                        "Placeholder", "Type here...",
                                        Style::Body().Colored(Style::Dim).Aligned(Engine::Alignment::UpperLeft))
                                        .Fill(32, 32, 32, 28),
                                    // The box holds several lines, so the text wraps rather than ending in "...".
                                    Style::Label("Typed", "", Style::Body().Aligned(Engine::Alignment::UpperLeft))
                                        .Fill(32, 32, 32, 28)
                                        .Configure<Engine::Label>([](Engine::Label& l) { l.wrap = true; }),
                                })
                                .AfterBuild([](Engine::GameObject& o, const GameKit::Layout::BuildContext& ctx) {
                                    // The component goes on the "Field" card, the parent of both
                                    // labels, so the lookups below use plain child names.
                                    auto& field = o.AddComponent<Engine::InputField>();
                                    field.characterLimit = kCharacterLimit;
                                    // The result of Find is used without a test, so the name has
                                    // to match the label declared above.
                                    field.SetTextLabel(*o.Find("Typed")->GetComponent<Engine::Label>());
                                    field.placeholder = Engine::Handle<Engine::GameObject>(*o.Find("Placeholder"));
                                    // Without this handle the send button would pass on an empty
                                    // text, which falls below the minimum length and is not sent.
                                    ctx.OwnerAs<UIFeedback>()._feedbackInputField =
                                        Engine::Handle<Engine::InputField>(field);
                                }),
                            Style::PillButton("Send", "SEND", Style::Accent::Cyan, 480, 130)
                                .Bottom(80)
                                .OnClick(&UIFeedback::OnSendFeedbackButtonClick),
                        }),
                })
                .BuildViewInto<UIFeedback>(root);
}

}  // namespace Cadenzo
