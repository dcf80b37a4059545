/*
 * Builds the node trees of the Shop tab and the small shop popup, and does the sums that place the
 * tab's rows and size the popup's card. Both screens use the same pack list, which carries
 * BuildPack as its item template, so a change to a pack shows in both. Components get their parts
 * by node name after the build, so a renamed node needs its lookup renamed too.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "screens/home/home_layout_metrics.h"
#include "screens/shop/ui_shop.h"

#include <algorithm>

namespace Cadenzo {

using GameKit::Layout::Anchor;
using GameKit::Layout::Node;
namespace Layout = GameKit::Layout;

namespace {
// CardHeight reckons with the same height, spacing and column count as the grid, so the card fits
// its rows. Three packs side by side take 3 x 300 + 2 x 24 = 948 units.
constexpr float kPackWidth = 300, kPackHeight = 380, kPackSpacing = 24;
constexpr int kPackColumns = 3;
// The empty note on the shop screen; in the small shop the card's head (title and close button), its foot, and
// its empty note, which stands just under the title with no more room than its two lines need.
constexpr float kEmptyTop = 40, kEmptyHeight = 220;
constexpr float kCardHead = 200, kCardFoot = 40;
constexpr float kCardEmptyTop = 0, kCardEmptyHeight = 140;
// The shop screen's rows under its title, from the top: the daily card, the skip-it hint and the packs. Each band is
// a row with the gap under it; a hidden row gives its band to the rows below it.
constexpr float kRowsTop = HomeLayout::kTopBarHeight + 120;
// The heights 230 and 60 are written again where the daily card and the hint are built; change
// both places together, or the rows below no longer fit.
constexpr float kDailyBand = 230 + 30, kTipsBand = 60 + 20;
constexpr float kPackListBottom = HomeLayout::kBottomBarHeight + 20;

UIShopItemOffer& BuildPack(Engine::GameObject& container) {
    Engine::GameObject& o =
        Style::Card("Pack", Style::Panel)
            .Preferred(kPackWidth, kPackHeight)
            .Size(kPackWidth, kPackHeight)
            .With<UIShopItemOffer>()
            .Children({
                Style::Art("Glow", "glow", Style::Gold.WithAlpha(0.25f)).Size(280, 280).Top(10),
                // The gold ticket stands in until the pack's own picture arrives; that one
                // is shown untinted over it.
                Style::Icon("Placeholder", "icon_ticket", 150, Style::Gold).Top(50),
                Node("Icon").Top(50).Size(150, 150).Hidden().With<Engine::Image>([](Engine::Image& i) {
                    i.preserveAspect = true;
                    i.raycastTarget = false;
                }),
                Style::Label("Amount", "0", Style::Display().Sized(56)).Bottom(130).Size(260, 70),
                Style::PillButton("Buy", "0", Style::Accent::Gold, 240, 84, "coin").Bottom(24),
            })
            .Build(container);
    // Each name looked up here must match a node above; "Buy/Label" is the label inside the pill
    // button.
    auto& item = *o.GetComponent<UIShopItemOffer>();
    item.amountText = Engine::Handle<Engine::Label>(o.Find("Amount")->GetComponent<Engine::Label>());
    item.priceText = Engine::Handle<Engine::Label>(o.Find("Buy/Label")->GetComponent<Engine::Label>());
    item.icon = Engine::Handle<Engine::Image>(o.Find("Icon")->GetComponent<Engine::Image>());
    item.buyButton = Engine::Handle<Engine::Image>(o.Find("Buy")->GetComponent<Engine::Image>());
    o.Find("Buy")->GetComponent<Engine::Button>()->onClick.Add([&item] { item.OnClickOffer(); }, &item);
    return item;
}

/// The packs in rows of three, with the note that stands in for them when there are none.
Node PackList(std::string name, std::string emptyText, float emptyTop, float emptyHeight) {
    // The template is set with the component, but the container and the note can be bound only
    // after the build, once those children exist.
    return Node(std::move(name))
        .With<UICoinShopScroller>([](UICoinShopScroller& s) { s.itemTemplate = &BuildPack; })
        .Children({
            Node("Packs").Fill().With<Engine::GridLayoutGroup>([](Engine::GridLayoutGroup& g) {
                g.cellSize = {kPackWidth, kPackHeight};
                g.spacing = {kPackSpacing, kPackSpacing};
                g.columns = kPackColumns;
                g.childAlignment = Engine::Alignment::UpperCenter;
            }),
            Style::Paragraph("Empty", std::move(emptyText),
                             Style::Body().Sized(38).Colored(Style::Dim).Aligned(Engine::Alignment::MiddleCenter))
                .Top(emptyTop)
                .Size(860, emptyHeight)
                .Hidden(),
        })
        .AfterBuild(Style::BindPart("Packs", &UICoinShopScroller::container))
        .AfterBuild(Style::BindPart("Empty", &UICoinShopScroller::emptyNote));
}

// A claim button is 280 wide and ends 40 from the right edge, so it reaches 320 in; the timer ends
// at 340, which leaves 20 units between them.
Node DailyItem() {
    return Style::Card("Daily", Style::Raised, 40)
        .Size(1008, 230)
        .With<UIShopDailyItem>()
        .Children({
            Style::Icon("Coin", "coin", 130, Engine::Color::White()).At(Anchor::Left).Offset(50, 0),
            Style::Label("Title", "DAILY BONUS", Style::Heading().Sized(40))
                .At(Anchor::TopLeft)
                .Pivot(0, 1)
                .Offset(220, -40)
                .Size(420, 56),
            Style::Label("Reward", "0",
                         Style::Display().Sized(64).Colored(Style::Gold).Aligned(Engine::Alignment::MiddleLeft))
                .At(Anchor::TopLeft)
                .Pivot(0, 1)
                .Offset(220, -100)
                .Size(300, 90),
            Style::PillButton("ClaimFree", "CLAIM", Style::Accent::Cyan, 280, 100)
                .At(Anchor::Right)
                .Offset(-40, 0)
                .Pivot(1, 0.5f),
            Style::PillButton("ClaimAd", "CLAIM", Style::Accent::Violet, 280, 100, "icon_video")
                .At(Anchor::Right)
                .Offset(-40, 0)
                .Pivot(1, 0.5f),
            Layout::Box("Timer")
                .At(Anchor::Right)
                .Offset(-340, 0)
                .Pivot(1, 0.5f)
                .Size(240, 120)
                .Children({
                    Style::Icon("Lock", "icon_lock", 48, Style::Dim).At(Anchor::Top),
                    Style::Label("Time", "",
                                 Style::Body().Sized(36).Colored(Style::Dim).Aligned(Engine::Alignment::MiddleCenter))
                        .At(Anchor::Bottom)
                        .Pivot(0.5f, 0)
                        .Size(240, 56),
                }),
        })
        .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext&) {
            auto& item = *o.GetComponent<UIShopDailyItem>();
            // The two claim buttons are the item's one claim in its two looks.
            Engine::GameObject& claim = o.CreateChild("Claim");
            // Claim is stretched over the whole card, so the buttons, which are placed from their
            // parent's right edge, keep their place when they move into it.
            Engine::RectData& r = Engine::RectOf(claim);
            r.anchorMin = {0, 0};
            r.anchorMax = {1, 1};
            r.sizeDelta = {0, 0};
            // The lookups under Claim and the "Claim/..." paths below work only after this move.
            o.Find("ClaimFree")->SetParent(&claim);
            o.Find("ClaimAd")->SetParent(&claim);
            auto& state = claim.AddComponent<Engine::VisualStateSwitcher>();
            // Each state names the button it hides as well as the one it shows, so a switch either
            // way leaves one visible.
            auto& freeState = state.AddState("Free");
            freeState.activate = {Engine::Handle<Engine::GameObject>(*claim.Find("ClaimFree"))};
            freeState.deactivate = {Engine::Handle<Engine::GameObject>(*claim.Find("ClaimAd"))};
            auto& adState = state.AddState("Ad");
            adState.activate = {Engine::Handle<Engine::GameObject>(*claim.Find("ClaimAd"))};
            adState.deactivate = {Engine::Handle<Engine::GameObject>(*claim.Find("ClaimFree"))};
            item.claimButtonState = Engine::Handle<Engine::VisualStateSwitcher>(&state);
            // The parent of both buttons, so hiding it hides the claim whichever state is set.
            item.claimButton = Engine::Handle<Engine::GameObject>(claim);
            item.timerObject = Engine::Handle<Engine::GameObject>(*o.Find("Timer"));
            item.lockObject = Engine::Handle<Engine::GameObject>(*o.Find("Timer/Lock"));
            item.titleText = Engine::Handle<Engine::Label>(o.Find("Title")->GetComponent<Engine::Label>());
            item.rewardText = Engine::Handle<Engine::Label>(o.Find("Reward")->GetComponent<Engine::Label>());
            item.timeText = Engine::Handle<Engine::Label>(o.Find("Timer/Time")->GetComponent<Engine::Label>());
            // Both buttons make the same call with no argument, so the item must know by itself
            // which claim is due.
            for (const char* path : {"Claim/ClaimFree", "Claim/ClaimAd"})
                o.Find(path)->GetComponent<Engine::Button>()->onClick.Add([&item] { item.OnClaimButtonClick(); },
                                                                          &item);
        });
}

constexpr const char* kNoPacks =
    "No packs on sale right now. Coins come from the daily bonus above and from every new level.";
}  // namespace

// The rows are first placed as if the daily card and the hint were both shown, with the list at
// kRowsTop + 260 + 80; PlaceRows gives the same places in that case.
Toolkit::UIView::UIView* BuildUIShop(Engine::GameObject& root) {
    using namespace HomeLayout;
    return &Layout::Screen<UIShop>("UIShop")
                .Children({
                    Style::Label("Title", "Shop", Style::Title()).Top(kTopBarHeight).Size(900, 100),
                    DailyItem().Top(kRowsTop).Pivot(0.5f, 1).Bind(&UIShop::dailyItem),
                    Style::Paragraph("SkipitTips", "Skip-its unlock a song at once, with no video.",
                                     Style::Caption().Sized(34))
                        .Top(kRowsTop + kDailyBand)
                        .Size(960, 60)
                        .Bind(&UIShop::skipitTips),
                    PackList("PackList", kNoPacks, kEmptyTop, kEmptyHeight)
                        .Fill(kSideMargin, kPackListBottom, kSideMargin, kRowsTop + kDailyBand + kTipsBand)
                        .Bind(&UIShop::coinShopScroller),
                })
                .BuildViewInto<UIShop>(root);
}

// `top` is the distance from the screen's top to the next free place, and only active rows add
// their band, so set the rows' active flags before the call. It starts from kRowsTop each time, so
// repeated calls do not add up.
void UIShop::PlaceRows() {
    float top = kRowsTop;
    if (dailyItem && dailyItem->ActiveSelf()) top += kDailyBand;
    if (Engine::GameObject* tips = skipitTips.Get()) {
        // Negative because y points up and the hint is placed from the top edge. A hidden hint is
        // placed too, but takes no band.
        Engine::RectOf(*tips).anchoredPosition.y = -top;
        tips->GetTransform().Invalidate();
        if (tips->ActiveSelf()) top += kTipsBand;
    }
    if (coinShopScroller) {
        // The list keeps its bottom over the bar and takes all the height down from its new top.
        Engine::GameObject& list = coinShopScroller->GetGameObject();
        Engine::RectData& rect = Engine::RectOf(list);
        // The list is stretched to its parent, so these are the height it gives up and the shift
        // of its centre, and they must change together. Hiding the daily card lowers `top` by 260:
        // the list grows by 260, its centre rises by 130 and its lower edge stays.
        rect.sizeDelta.y = -(kPackListBottom + top);
        rect.anchoredPosition.y = (kPackListBottom - top) * 0.5f;
        list.GetTransform().Invalidate();
    }
}

// No packs give 200 + 140 + 40 = 380, four give 200 + 784 + 40 = 1024, and seven or more stay at
// 200 + 1188 + 40 = 1428.
float UIShopMinimalPopup::UIShopMinimalPopup::CardHeight(std::size_t packs) {
    constexpr std::size_t kMostRows = 3;
    // Adding the columns less one rounds up: 3 packs give 5 / 3 = 1 row, 4 give 6 / 3 = 2, and 0
    // gives 2 / 3 = 0.
    const std::size_t rows = std::min((packs + kPackColumns - 1) / kPackColumns, kMostRows);
    // Zero rows are handled apart because `rows - 1` is unsigned and would wrap round to a huge
    // number.
    const float body = rows == 0 ? kCardEmptyTop + kCardEmptyHeight
                                 : static_cast<float>(rows) * kPackHeight + static_cast<float>(rows - 1) * kPackSpacing;
    return kCardHead + body + kCardFoot;
}

// The backdrop comes first so that the card lies over it. The two titles share one place, and the
// visual state picks which one shows. The card starts at the height for no packs, 380; less its
// head and foot that leaves the list 140, just the height of the note.
Toolkit::UIView::UIView* BuildUIShopMinimalPopup(Engine::GameObject& root) {
    return &Layout::Screen<UIShopMinimalPopup::UIShopMinimalPopup>("UIShopMinimalPopup")
                .Children({
                    Style::ClosingBackdrop(&UIShopMinimalPopup::UIShopMinimalPopup::Close),
                    Style::Card("Card", Style::Panel, 40)
                        .Size(1000, UIShopMinimalPopup::UIShopMinimalPopup::CardHeight(0))
                        .Bind(&UIShopMinimalPopup::UIShopMinimalPopup::card)
                        .Children({
                            Style::Label("CoinTitle", "Get coins", Style::Title()).Top(60).Size(760, 100),
                            Style::Label("SkipitTitle", "Get Skip-its", Style::Title()).Top(60).Size(760, 100),
                            Style::CloseButton().OnClick(&UIShopMinimalPopup::UIShopMinimalPopup::Close),
                            PackList("PackList", kNoPacks, kCardEmptyTop, kCardEmptyHeight)
                                .Fill(30, kCardFoot, 30, kCardHead)
                                .Bind(&UIShopMinimalPopup::UIShopMinimalPopup::coinShopScroller),
                        })
                        .AfterBuild(Style::States({{"Coin", {"CoinTitle"}}, {"SkipIt", {"SkipitTitle"}}},
                                                  &UIShopMinimalPopup::UIShopMinimalPopup::coinShopVisualState)),
                })
                .BuildViewInto<UIShopMinimalPopup::UIShopMinimalPopup>(root);
}

}  // namespace Cadenzo
