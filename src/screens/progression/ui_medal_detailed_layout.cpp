/*
 * Builds the medal popup: a card with a difficulty tag, a hint and three rows made by one helper.
 * The tag and the score labels are bound to the view's handles, through which the show code fills
 * them; the rest is fixed. The backdrop and the close button both call the same close method.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "screens/progression/ui_medal_detailed.h"

namespace Cadenzo {

using GameKit::Layout::Anchor;
using GameKit::Layout::Node;
namespace Layout = GameKit::Layout;

namespace {
/// One medal: its picture, its name and the score it needs.
Node MedalRow(std::string name, const std::string& picture, std::string text, Engine::Color color,
              Engine::Handle<Engine::Label> UIMedalDetailed::* score) {
    // The member pointer chooses which of the view's labels this row fills, so one helper serves
    // the three medals. Inside the row the picture spans 28 to 138 from the left and the name
    // starts at 164. The "0" stays visible until a show finds scores for its difficulty.
    return Style::Card(std::move(name), Style::Raised)
        .Size(780, 150)
        .Children({
            Style::Artwork("Medal", picture, 110, 110).At(Anchor::Left).Offset(28, 0),
            Style::Label("Name", std::move(text), Style::Heading().Sized(44).Colored(color))
                .At(Anchor::Left)
                .Size(300, 80)
                .Offset(164, 0),
            Style::Label("Score", "0", Style::Heading().Sized(52).Aligned(Engine::Alignment::MiddleRight))
                .At(Anchor::Right)
                .Size(300, 80)
                .Offset(-36, 0)
                .Bind(score),
        });
}
}  // namespace

Toolkit::UIView::UIView* BuildUIMedalDetailed(Engine::GameObject& root) {
    const Engine::Color platinum = Engine::Color::Hex("#D9E4F5");
    // Positions in the card are fixed by hand. Rows are 150 high and start at 350, 530 and 710, a
    // step of 180 that leaves gaps of 30. The last row ends at 860 in a card of 960, so a fourth
    // row at this spacing would not fit.
    return &Layout::Screen<UIMedalDetailed>("UIMedalDetailed")
                .Children({
                    Style::ClosingBackdrop(&UIMedalDetailed::Close),
                    Style::Card("Card", Style::Panel, 40)
                        .Size(900, 960)
                        .Children({
                            Style::Label("Title", "Medals", Style::Title()).Top(64).Size(600, 100),
                            Style::CloseButton().OnClick(&UIMedalDetailed::Close),
                            Node("Tag")
                                .Top(180)
                                .Size(220, 66)
                                .With<Engine::Image>([](Engine::Image& i) {
                                    // Tag pictures of different widths are fitted into the 220 by
                                    // 66 box without distortion.
                                    i.preserveAspect = true;
                                    i.raycastTarget = false;
                                })
                                .Bind(&UIMedalDetailed::_imageDifficultyTag),
                            Style::Label("Hint", "Score this much for each medal", Style::Caption().Sized(32))
                                .Top(266)
                                .Size(780, 56),
                            MedalRow("Gold", "Medals/medal_1", "Gold", Style::Gold, &UIMedalDetailed::_textGold)
                                .Top(350),
                            MedalRow("Platinum", "Medals/medal_2", "Platinum", platinum,
                                     &UIMedalDetailed::_textPlatinum)
                                .Top(530),
                            MedalRow("Diamond", "Medals/medal_3", "Diamond", Style::Cyan,
                                     &UIMedalDetailed::_textDiamond)
                                .Top(710),
                        }),
                })
                .BuildViewInto<UIMedalDetailed>(root);
}

}  // namespace Cadenzo
