/*
 * Describes the Discovery page, its detail page and the cells of the category rows as node trees,
 * then connects the built objects to their components. Nodes are only descriptions until Build or
 * BuildViewInto runs; AfterBuild steps then find children by path and store handles to them. A
 * renamed node therefore needs the same change in its Find path. Row height, cell width and cell
 * content are each chosen by CategoryType in separate functions, and these have to agree for every
 * kind.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/analytics/analytic_btn_ad_show.h"
#include "game/style/button_interactive.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "screens/ads/ui_skip_it_replacer.h"
#include "screens/discovery/d_discovery_songlist.h"
#include "screens/discovery/discovery_cells.h"
#include "screens/discovery/ui_discovery.h"
#include "screens/home/home_layout_metrics.h"
#include "screens/song_list/songlist_scroller.h"
#include "screens/widgets/rect_size_filter.h"
#include "screens/widgets/scroll_rect_nested.h"

namespace Cadenzo {

using GameKit::Layout::Anchor;
using GameKit::Layout::Node;
namespace Layout = GameKit::Layout;

namespace {
// A full cell is two halves, 360 units. Stacked halves are 168 each with a gap of 12, which takes
// 348 and leaves 12 over.
constexpr float kHalfHeight = 180, kRowGap = 24;

// A fully transparent image for the nodes that carry a ScrollRect. Unlike Picture, it leaves
// raycastTarget at its default.
Node Clear(std::string name) {
    return Node(std::move(name)).With<Engine::Image>([](Engine::Image& i) {
        i.SetColor(Engine::Color::White().WithAlpha(0));
    });
}

// Ignores touches, so a tap on a cover is left to the card and its button. The picture stretches
// to its box unless the caller turns preserveAspect back on.
Node Picture(std::string name) {
    return Node(std::move(name)).With<Engine::Image>([](Engine::Image& i) {
        i.preserveAspect = false;
        i.raycastTarget = false;
    });
}

/// A song of a row: cover, name, artist, lock marks, difficulty and stars.
Node SongHalf(std::string name, float width) {
    // The card is 168 high, so the 140 cover has 14 units above and below, the same as its left
    // offset. Texts start at 176, which is 22 past the cover's right edge. At a width of 640 they
    // are 380 wide and end at 556, leaving 84 units for the Ad or Coin mark, which share one
    // place.
    return Style::Card(std::move(name), Style::Panel)
        .Size(width, kHalfHeight - 12)
        .With<D_Song1Item>()
        .With<Engine::Button>()
        .With<ButtonInteractive>()
        .Children({
            Style::Card("CoverBack", Style::Raised)
                .At(Anchor::Left)
                .Pivot(0, 0.5f)
                .Offset(14, 0)
                .Size(140, 140)
                .Children({Style::Icon("Note", "icon_music", 70, Style::Violet), Picture("Cover").Fill()}),
            Style::Label("Name", "", Style::Heading().Sized(38))
                .At(Anchor::TopLeft)
                .Pivot(0, 1)
                .Offset(176, -20)
                .Size(width - 260, 50),
            Style::Label("Artist", "", Style::Caption().Sized(30).Aligned(Engine::Alignment::MiddleLeft))
                .At(Anchor::TopLeft)
                .Pivot(0, 1)
                .Offset(176, -72)
                .Size(width - 260, 40),
            Layout::Row("Badges", 10, Engine::Alignment::MiddleLeft)
                .At(Anchor::TopLeft)
                .Pivot(0, 1)
                .Offset(176, -116)
                .Size(width - 260, 40)
                .Children({
                    Style::StarRow("Stars", 34, 4).Preferred(110, 34),
                    Style::Artwork("Medal", "Medals/medal_0", 34, 34)
                        .Preferred(34, 34)
                        .Configure<Engine::Image>([](Engine::Image& i) { i.raycastTarget = true; })
                        .With<Engine::Button>(),
                    // As wide as the widest tag ("EXTREME") at this height; a shorter one keeps left.
                    Style::Artwork("Difficulty", "Tags/disc_tag_hard", 152, 40).Pivot(0, 0.5f).Preferred(152, 40),
                }),
            Style::Icon("Ad", "icon_video", 56, Style::Violet)
                .At(Anchor::Right)
                .Offset(-36, 0)
                .AfterBuild(SkipItLook(""))
                .With<AnalyticBtnAdShow>(&AnalyticBtnAdShow::StartSwitchedOff),
            Style::Icon("Coin", "coin", 56, Engine::Color::White()).At(Anchor::Right).Offset(-36, 0),
        })
        .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext& ctx) {
            // The click handlers below capture this reference, not a handle. They rely on the
            // component living as long as both buttons: one is on the same object, the other on a
            // child of it.
            auto& item = *o.GetComponent<D_Song1Item>();
            // Each path must name a node from the tree above, since the result of Find is used
            // without a test.
            auto part = [&](const char* p) { return Engine::Handle<Engine::GameObject>(*o.Find(p)); };
            item.cover = Engine::Handle<Engine::Image>(o.Find("CoverBack/Cover")->GetComponent<Engine::Image>());
            item.songName = Engine::Handle<Engine::Label>(o.Find("Name")->GetComponent<Engine::Label>());
            item.artist = Engine::Handle<Engine::Label>(o.Find("Artist")->GetComponent<Engine::Label>());
            item.difficulty = Engine::Handle<Engine::Image>(o.Find("Badges/Difficulty")->GetComponent<Engine::Image>());
            item.gameObjectAd = part("Ad");
            item.btnAdShow = Engine::Handle<AnalyticBtnAdShow>(o.Find("Ad")->GetComponent<AnalyticBtnAdShow>());
            item.gameObjectCoin = part("Coin");
            Engine::GameObject& medal = *o.Find("Badges/Medal");
            item.medal = Engine::Handle<Engine::Image>(medal.GetComponent<Engine::Image>());
            // The medal has its own button and raycastTarget switched on, so a tap on it can be
            // told apart from a tap on the card.
            medal.GetComponent<Engine::Button>()->onClick.Add([&item] { item.OnMedalClick(); }, &item);
            for (int i = 0; i < 3; ++i) item.stars[i] = part(("Badges/Stars/Star" + std::to_string(i)).c_str());
            // States returns a build step that is called here at once, because the switcher is
            // looked up right after it. Stars and medal belong to the played state; the difficulty
            // tag is in neither list.
            Style::States(
                {{D_Song1Item::VS_NOT_PLAYED, {}}, {D_Song1Item::VS_PLAYED, {"Badges/Stars", "Badges/Medal"}}})(o, ctx);
            item.vsPlayed = Engine::Handle<Engine::VisualStateSwitcher>(o.GetComponent<Engine::VisualStateSwitcher>());
            o.GetComponent<Engine::Button>()->onClick.Add([&item] { item.OnSongClick(); }, &item);
        });
}

/// An album or artist: a big picture with its titles.
Node ItemCard(std::string name, float width, float height, bool wide) {
    // Wide cards put a square picture on the left. For 440 by 168 it is 144 a side and ends at
    // 156; the texts start at 172 and are 252 wide, which leaves 16 at the right. Tall cards put
    // the picture on top. For 320 by 360 it is 296 by 230 and ends 118 above the bottom edge, over
    // the title at 60 to 108 and the subtitle at 18 to 58.
    return Style::Card(std::move(name), Style::Panel)
        .Size(width, height)
        .With<D_CategoryItemView>()
        .With<Engine::Button>()
        .With<ButtonInteractive>()
        .Children({
            Style::Card("PictureBack", Style::Raised)
                .At(wide ? Anchor::Left : Anchor::Top)
                .Pivot(wide ? 0.f : 0.5f, wide ? 0.5f : 1.f)
                .Offset(wide ? 12.f : 0.f, wide ? 0.f : -12.f)
                .Size(wide ? height - 24 : width - 24, wide ? height - 24 : height - 130)
                .Children({Style::Icon("Note", "icon_music", 80, Style::Violet), Picture("Icon").Fill()}),
            Style::Label("Title", "",
                         Style::Heading().Sized(36).Aligned(wide ? Engine::Alignment::MiddleLeft
                                                                 : Engine::Alignment::MiddleCenter))
                .At(wide ? Anchor::Left : Anchor::Bottom)
                .Pivot(wide ? 0.f : 0.5f, wide ? 0.5f : 0.f)
                .Offset(wide ? height + 4 : 0.f, wide ? 20.f : 60.f)
                .Size(wide ? width - height - 20 : width - 30, 48),
            Style::Label("SubTitle", "",
                         Style::Caption().Sized(28).Aligned(wide ? Engine::Alignment::MiddleLeft
                                                                 : Engine::Alignment::MiddleCenter))
                .At(wide ? Anchor::Left : Anchor::Bottom)
                .Pivot(wide ? 0.f : 0.5f, wide ? 0.5f : 0.f)
                .Offset(wide ? height + 4 : 0.f, wide ? -26.f : 18.f)
                .Size(wide ? width - height - 20 : width - 30, 40),
        })
        .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext&) {
            auto& item = *o.GetComponent<D_CategoryItemView>();
            item.icon = Engine::Handle<Engine::Image>(o.Find("PictureBack/Icon")->GetComponent<Engine::Image>());
            item.title = Engine::Handle<Engine::Label>(o.Find("Title")->GetComponent<Engine::Label>());
            item.subTitle = Engine::Handle<Engine::Label>(o.Find("SubTitle")->GetComponent<Engine::Label>());
            o.GetComponent<Engine::Button>()->onClick.Add([&item] { item.OnClick(); }, &item);
        });
}

// Must match the cells from BuildDiscoveryCell: 180 for Recently_Played, which shows a single song
// half, and 360 for the other kinds.
float RowHeight(CategoryType type) { return type == CategoryType::Recently_Played ? kHalfHeight : 2 * kHalfHeight; }

// The text is both the visible heading and the name of the row's node. With no default case, a
// compiler can warn when a new kind is missing here; such a kind would get an empty title.
const char* RowTitle(CategoryType type) {
    switch (type) {
        case CategoryType::Album:
            return "Albums";
        case CategoryType::Latest_Song:
            return "Latest songs";
        case CategoryType::Trending_Song:
            return "Trending";
        case CategoryType::Playlist:
            return "Playlists";
        case CategoryType::Genre:
            return "Genres";
        case CategoryType::Artist:
            return "Artists";
        case CategoryType::Recently_Played:
            return "Recently played";
    }
    return "";
}

Node CategoryRow(CategoryType type) {
    // The extra 80 units hold the 64 high title and a gap of 16 above the scroller. A
    // Recently_Played row is thus 260 high and the others 440.
    const float height = RowHeight(type);
    return Layout::Box(std::string(RowTitle(type)))
        .Preferred(1008, height + 80)
        .Size(1008, height + 80)
        .With<D_Category>([type](D_Category& row) { row.categoryType = type; })
        .Children({
            Style::Label("Title", RowTitle(type), Style::Heading().Sized(44))
                .At(Anchor::TopLeft)
                .Pivot(0, 1)
                .Size(900, 64),
            Clear("Scroller")
                .At(Anchor::BottomStretch)
                .Pivot(0.5f, 0)
                .Height(height)
                .With<ScrollRectNested>([](ScrollRectNested& n) { n.buffer = 5; })
                .With<Engine::ScrollRect>([](Engine::ScrollRect& s) {
                    // A row moves sideways only, since it lies inside the page's own ScrollRect.
                    s.horizontal = true;
                    s.vertical = false;
                })
                .With<Engine::RecyclingList>([](Engine::RecyclingList& l) {
                    l.horizontal = true;
                    l.spacing = l.paddingTop = l.paddingBottom = kRowGap;
                })
                .Child(Layout::Box("Cells").At(Anchor::LeftStretch).Pivot(0, 0.5f)),
        })
        .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext&) {
            Engine::GameObject& scroller = *o.Find("Scroller");
            scroller.GetComponent<Engine::ScrollRect>()->SetContent(*o.Find("Scroller/Cells"));
            auto& row = *o.GetComponent<D_Category>();
            row.list = Engine::Handle<Engine::RecyclingList>(scroller.GetComponent<Engine::RecyclingList>());
            // Reads the categoryType set when D_Category was added above. The list thus reckons
            // with the same width that BuildDiscoveryCell gives its cells, such as 440 for Genre.
            row.cellSize = DiscoveryCellWidth(row.categoryType);
        });
}
}  // namespace

// The one source of cell widths, for both the list and the cell builder. Leaving the list's
// padding aside, three cards of 320 with two gaps of 24 make 1008, exactly the row's width. Two
// cells of 440 take 904, so part of a third one shows. The default covers the song kinds.
float DiscoveryCellWidth(CategoryType type) {
    switch (type) {
        case CategoryType::Album:
        case CategoryType::Artist:
            return 320;
        case CategoryType::Genre:
        case CategoryType::Playlist:
            return 440;
        default:
            return 640;
    }
}

// Builds one cell under the parent and returns its root. Album, Artist and Recently_Played cells
// hold one item, whose component is on the root itself. The other kinds hold two, with the
// components on the children named Top and Bottom, so code that fills a cell must look in the
// right place for its kind.
Engine::GameObject& BuildDiscoveryCell(Engine::GameObject& parent, CategoryType type) {
    const float width = DiscoveryCellWidth(type);
    switch (type) {
        case CategoryType::Album:
        case CategoryType::Artist:
            return ItemCard("Cell", width, 2 * kHalfHeight, false).Preferred(width, 2 * kHalfHeight).Build(parent);
        case CategoryType::Recently_Played:
            // The preferred height is the full 180 of the row, although the card sets its own size
            // to 168.
            return SongHalf("Cell", width).Preferred(width, kHalfHeight).Build(parent);
        case CategoryType::Genre:
        case CategoryType::Playlist:
            return Layout::Column("Cell", 12)
                .Preferred(width, 2 * kHalfHeight)
                .Size(width, 2 * kHalfHeight)
                .Children({ItemCard("Top", width, kHalfHeight - 12, true).Preferred(width, kHalfHeight - 12),
                           ItemCard("Bottom", width, kHalfHeight - 12, true).Preferred(width, kHalfHeight - 12)})
                .Build(parent);
        // Latest_Song and Trending_Song end up here, with two songs to a cell.
        default:
            return Layout::Column("Cell", 12)
                .Preferred(width, 2 * kHalfHeight)
                .Size(width, 2 * kHalfHeight)
                .Children({SongHalf("Top", width).Preferred(width, kHalfHeight - 12),
                           SongHalf("Bottom", width).Preferred(width, kHalfHeight - 12)})
                .Build(parent);
    }
}

Toolkit::UIView::UIView* BuildUIDiscovery(Engine::GameObject& root) {
    using namespace HomeLayout;
    // Comes to 350. The search field starts at 220 and is 110 high, so it ends at 330 and leaves
    // 20 units above the rows.
    constexpr float kPageTop = kTopBarHeight + 150;
    // The fitter makes the column as tall as its rows, which gives the page its scroll length. The
    // pivot at the top keeps the first row in place while the height grows.
    Node page = Layout::Column("Rows", 40, Engine::Alignment::UpperLeft)
                    .At(Anchor::TopStretch)
                    .Pivot(0.5f, 1)
                    .With<Engine::ContentSizeFitter>([](Engine::ContentSizeFitter& f) { f.fitHeight = true; });
    // This order lasts only until the first show, when SetSiblingsActive sorts the rows by the
    // catalogue's list. A kind left out here has no row, even if the catalogue names it.
    for (CategoryType type :
         {CategoryType::Recently_Played, CategoryType::Album, CategoryType::Latest_Song, CategoryType::Trending_Song,
          CategoryType::Genre, CategoryType::Playlist, CategoryType::Artist})
        page.Child(CategoryRow(type));
    // Page and SearchList fill the same area, and UIDiscovery switches between them, so their
    // margins have to stay equal. SearchList and Empty start hidden. The remove button does not,
    // but BeforeShow switches it off through RemoveSonglistSearch before the page appears.
    return &Layout::Screen<UIDiscovery>("UIDiscovery")
                .Children({
                    Clear("Page")
                        .Fill(kSideMargin, kBottomBarHeight, kSideMargin, kPageTop)
                        .With<Engine::ScrollRect>()
                        .Child(page)
                        .Bind(&UIDiscovery::categoryContent)
                        .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext& ctx) {
                            o.GetComponent<Engine::ScrollRect>()->SetContent(*o.Find("Rows"));
                            auto& view = ctx.OwnerAs<UIDiscovery>();
                            // Collects the rows in build order. A child without D_Category would
                            // give an empty handle, which UIDiscovery skips in its loops.
                            for (const auto& row : o.Find("Rows")->Children())
                                view.categories.emplace_back(row->GetComponent<D_Category>());
                        }),
                    SonglistNode("SearchList", GameMode::Single)
                        .Fill(kSideMargin, kBottomBarHeight, kSideMargin, kPageTop)
                        .Hidden()
                        .Bind(&UIDiscovery::songlistScroller),
                    Style::Paragraph(
                        "Empty", "No songs or artists match. Try another word.",
                        Style::Body().Sized(40).Colored(Style::Dim).Aligned(Engine::Alignment::MiddleCenter))
                        .Top(kPageTop + 120)
                        .Size(860, 200)
                        .Hidden()
                        .Bind(&UIDiscovery::emptyNote),
                    Style::Art("Field", "pill", Style::Panel)
                        .Top(kTopBarHeight + 20)
                        .Pivot(0.5f, 1)
                        .Size(1008, 110)
                        .Configure<Engine::Image>([](Engine::Image& i) { i.raycastTarget = true; })
                        .Children({
                            Style::Icon("Icon", "icon_search", 52, Style::Dim).At(Anchor::Left).Offset(36, 0),
                            Style::Label("Placeholder", "Search songs or artists",
                                         Style::Body().Sized(38).Colored(Style::Dim))
                                .Fill(110, 0, 110, 0),
                            Style::Label("Text", "", Style::Body().Sized(38)).Fill(110, 0, 110, 0),
                            Style::RoundButton("RemoveSearch", "icon_close", 72, Style::Raised)
                                .At(Anchor::Right)
                                .Offset(-24, 0)
                                .Pivot(1, 0.5f)
                                .OnClick(&UIDiscovery::RemoveSonglistSearch)
                                .Bind(&UIDiscovery::buttonRemoveSonglistSearch),
                        })
                        .With<Engine::InputField>()
                        .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext&) {
                            // Both labels keep 110 units free at each side. On the right, the
                            // remove button takes 24 + 72 = 96 of them, so long text stops 14
                            // short of it.
                            auto& field = *o.GetComponent<Engine::InputField>();
                            field.SetTextLabel(*o.Find("Text")->GetComponent<Engine::Label>());
                            field.placeholder = Engine::Handle<Engine::GameObject>(*o.Find("Placeholder"));
                            field.characterLimit = 40;
                        })
                        .Bind(&UIDiscovery::inputFieldSearch),
                })
                .BuildViewInto<UIDiscovery>(root);
}

Toolkit::UIView::UIView* BuildUIDiscoverySongDetail(Engine::GameObject& root) {
    // The heights build on each other: the banner runs from 120 to 480, the title from 500 to 590
    // and the description from 590 to 700, and the songs begin at 730. Making one part taller
    // means moving everything below it.
    return &Layout::Screen<UIDiscoverySongDetail>("UIDiscoverySongDetail")
                .Children({
                    Style::Backdrop(1),
                    Style::Art("Wash", "gradient_v", Style::Panel).At(Anchor::TopStretch).Height(1100),
                    Layout::Box("Header")
                        .At(Anchor::TopStretch)
                        .Pivot(0.5f, 1)
                        .Height(600)
                        .With<RectSizeFilter>()
                        .Children({
                            // The thumbnail is a wide banner (2:1) with its own rounded corners; the card
                            // takes its shape, and a picture of another shape keeps its proportions inside.
                            Style::Card("ThumbBack", Style::Raised, 48)
                                .Top(120)
                                .Size(720, 360)
                                .Children({Style::Icon("Note", "icon_music", 140, Style::Violet),
                                           Picture("Thumbnail").Fill().Configure<Engine::Image>([](Engine::Image& i) {
                                               // Set after Picture's own setup, which had switched
                                               // it off.
                                               i.preserveAspect = true;
                                           })}),
                            Style::Label("Title", "", Style::Title().Aligned(Engine::Alignment::MiddleCenter))
                                .Top(500)
                                .Size(960, 90),
                            Style::Paragraph("Description", "", Style::Caption().Sized(34), 26).Top(590).Size(940, 110),
                        }),
                    Style::RoundButton("Back", "icon_back", 110, Style::Raised)
                        .At(Anchor::TopLeft)
                        .Offset(36, -40)
                        .Pivot(0, 1)
                        .OnClick(&UIDiscoverySongDetail::Close),
                    Clear("Songs")
                        .Fill(36, 40, 36, 730)
                        .With<Engine::ScrollRect>()
                        .With<Engine::RecyclingList>([](Engine::RecyclingList& l) { l.spacing = 4; })
                        .With<D_DiscoverySonglist>()
                        .Bind(&UIDiscoverySongDetail::songList),
                })
                .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext& ctx) {
                    // Finds the parts inside Header by path; songList is already bound in the tree
                    // above.
                    auto& view = ctx.OwnerAs<UIDiscoverySongDetail>();
                    view.thumbnail = Engine::Handle<Engine::Image>(
                        o.Find("Header/ThumbBack/Thumbnail")->GetComponent<Engine::Image>());
                    view.title = Engine::Handle<Engine::Label>(o.Find("Header/Title")->GetComponent<Engine::Label>());
                    view.description =
                        Engine::Handle<Engine::Label>(o.Find("Header/Description")->GetComponent<Engine::Label>());
                    view.rectSizeFilter =
                        Engine::Handle<RectSizeFilter>(o.Find("Header")->GetComponent<RectSizeFilter>());
                })
                .BuildViewInto<UIDiscoverySongDetail>(root);
}

}  // namespace Cadenzo
