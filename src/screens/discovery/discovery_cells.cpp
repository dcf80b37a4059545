/*
 * Fills the rows of the discovery screen. A category row gathers either category items or songs,
 * tells its recycling list how many cells they need, and fills a cell when the list asks for it.
 * Filling passes each cell, or each half of a two-item cell, its entry or null, and null hides it.
 * Cells are reused, so pictures that arrive late are checked against the entry the cell holds by
 * then.
 */
#include "screens/discovery/discovery_cells.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/analytics/analytic_btn_ad_show.h"
#include "game/catalogue/discovery_data.h"
#include "game/navigation/game_ui_manager.h"
#include "game/navigation/ui_view_name.h"
#include "game/online/remote_image_extension.h"
#include "game/player/user_data_profile.h"
#include "game/progression/medal_asset_level.h"
#include "game/progression/song_data.h"
#include "game/style/widgets.h"

namespace Cadenzo {

namespace {
// Checks for the instance before asking for it. Callers take null as a player with nothing bought,
// no stars and no medal.
UserDataProfile* Profile() { return UserDataProfile::IsInstanceNull() ? nullptr : &UserDataProfile::Instance(); }
}  // namespace

void D_Song1Item::SetData(const SongConfig* song, CategoryType type) {
    // A reused cell may still be measuring its last song's video mark, so tracking stops before
    // anything else, even when the cell is about to be hidden.
    if (btnAdShow) btnAdShow->EnableTrack(false);
    _song = song;
    if (!song) {
        GetGameObject().SetActive(false);
        return;
    }
    GetGameObject().SetActive(true);
    if (songName) songName->SetText(song->songName);
    if (artist) artist->SetText(song->author);
    // Has to run after _song is set, because the loader compares that field with its own song once
    // the picture arrives. The other fields are filled without waiting for it.
    LoadCover(song).Forget();
    const UserDataProfile* profile = Profile();
    const bool bought = profile && profile->IsSongBought(song->songId, GameMode::Single);
    // Owning the song overrides both locks, so neither mark shows on a bought song.
    const bool adLock = !bought && song->IsAdLock(GameMode::Single);
    if (gameObjectAd) gameObjectAd->SetActive(adLock);
    if (btnAdShow && adLock && profile) {
        btnAdShow->SetAdPosition("discovery");
        btnAdShow->TrackWhenNoSkipit(profile->Skipit());
    }
    if (gameObjectCoin) gameObjectCoin->SetActive(!bought && song->IsGoldLock(GameMode::Single));
    const bool recent = type == CategoryType::Recently_Played;
    // A normal song shows no tag here, and the tutorial's own difficulty has none.
    const int d = int(song->GetDifficultyEnumByMode(GameMode::Single));
    const MedalAssetLevel& pictures = medalAssetLevel ? *medalAssetLevel : MedalAssetLevel::Shipped();
    // Recently played rows show no tag whatever the difficulty; an empty optional stands for no
    // picture.
    Style::ShowPictureOrHide(difficulty, recent || d == int(SongDifficulty::normal)
                                             ? std::nullopt
                                             : pictures.GetDiscoveryDifficultyTagSprite(d));
    // Outside the recently played row this is false, so a reused cell goes back to the not-played
    // state there.
    const bool played = recent && profile && profile->IsSongPlayedYet(song->songId, GameMode::Single);
    if (vsPlayed) vsPlayed->SetState(played ? VS_PLAYED : VS_NOT_PLAYED);
    // Stars and medal belong to the recently played row; the other rows leave them as they are.
    if (!recent) return;
    Style::LightStars(stars, profile ? profile->GetSongStar(song->songId, GameMode::Single) : 0);
    Style::ShowMedal(medal, profile ? profile->GetSongMedal(song->songId, GameMode::Single) : 0);
}

Engine::Task<> D_Song1Item::LoadCover(const SongConfig* song) {
    if (!cover) co_return;
    // Hidden until the new picture is in, so that the last song's cover does not show under the
    // new name. If no picture comes, it stays hidden.
    cover->GetGameObject().SetActive(false);
    auto sprite = co_await song->GetSongCoverAsync();
    // The cell may show another song by now.
    if (!sprite || !cover || _song != song) co_return;
    ShowSprite(*cover, std::move(sprite));
    cover->GetGameObject().SetActive(true);
}

void D_Song1Item::OnSongClick() {
    if (!_song) return;
    // The task works on the song that was tapped, even if the cell is given another one while the
    // unlock is still running.
    const SongConfig* song = _song;
    Engine::Async(this, [song]() -> Engine::Task<> {
        const UnlockSongResult result = co_await SongData::TryUnlockSongAsync(*song, GameMode::Single, "discovery");
        if (!result.isSuccess) {
            Engine::Log::Error("PlaySongAsync: Failed to unlock song");
            co_return;
        }
        SongData::PlaySong(*song, GameMode::Single, "discovery", -1, result.isRW);
    }).Forget();
}

void D_Song1Item::OnMedalClick() {
    if (!_song) return;
    SongDifficulty d = _song->GetDifficultyByMode(GameMode::Single);
    // The tutorial difficulty is sent on as normal, so the medal view does not receive the
    // tutorial value from here.
    if (d == SongDifficulty::tutorial) d = SongDifficulty::normal;
    if (GameUIManager* router = GameUIManager::Instance())
        router->PushView(std::string(UIViewName::UIMedalDetailed), {int(d)});
}

void D_CategoryItemView::SetData(const CategoryItem* item) {
    _item = item;
    GetGameObject().SetActive(item != nullptr);
    if (!item) return;
    if (title) title->SetText(item->Title);
    if (subTitle) subTitle->SetText(item->SubTitle);
    if (!icon) return;
    icon->GetGameObject().SetActive(false);
    // The check covers both things that can happen during the load: the handle turns empty if the
    // cell is destroyed, and the item differs if the cell was refilled.
    RemoteImageExtension::LoadInto(*icon, item->Icon, [self = Engine::Handle<D_CategoryItemView>(this), item] {
        return self && self->_item == item;
    });
}

void D_CategoryItemView::OnClick() {
    if (!_item) return;
    if (GameUIManager* router = GameUIManager::Instance())
        router->PushView(std::string(UIViewName::UIDiscoverySongDetail), {*_item});
}

bool D_Category::TwoItemsPerCell(CategoryType type) {
    return type == CategoryType::Latest_Song || type == CategoryType::Trending_Song || type == CategoryType::Playlist ||
           type == CategoryType::Genre;
}

int D_Category::CellCount(CategoryType type, int count) {
    if (count <= 0) return 0;
    // Rounds up, so an odd count still gets a cell for its last item: five items need (5 + 1) / 2
    // = 3 cells.
    return TwoItemsPerCell(type) ? (count + 1) / 2 : count;
}

void D_Category::Init() {
    std::vector<const CategoryItem*> items;
    std::vector<const SongConfig*> songs;
    // Each case fills just one of the two lists, and Fill later tells the kind of row from which
    // one is empty.
    switch (categoryType) {
        case CategoryType::Album:
            // Taken by reference because the row stores the address of each element. The elements
            // must stay in place for as long as the row shows them.
            for (auto& i : DiscoveryData::GetAlbums()) items.push_back(&i);
            break;
        case CategoryType::Artist:
            for (auto& i : DiscoveryData::GetArtists()) items.push_back(&i);
            break;
        case CategoryType::Genre:
            for (auto& i : DiscoveryData::GetGenres()) items.push_back(&i);
            break;
        case CategoryType::Playlist:
            for (auto& i : DiscoveryData::GetPlaylists()) items.push_back(&i);
            break;
        case CategoryType::Latest_Song:
            songs = DiscoveryData::GetLatestSongs();
            break;
        case CategoryType::Trending_Song:
            songs = DiscoveryData::GetTrendingSongs();
            break;
        case CategoryType::Recently_Played:
            songs = DiscoveryData::GetRecentlyPlayedSongs();
            break;
    }
    Load(std::move(items), std::move(songs));
}

void D_Category::Load(std::vector<const CategoryItem*> items, std::vector<const SongConfig*> songs) {
    _items = std::move(items);
    _songs = std::move(songs);
    // Counted before the list is touched, since the reload relies on it, and also kept when the
    // row has no list. Items take precedence if both lists are given.
    _cells = CellCount(categoryType, int(_items.empty() ? _songs.size() : _items.size()));
    if (!list) return;
    list->SetSource(this);
    list->ReloadData();
}

void D_Category::OnDestroy() {
    // Detaches the row from its list, which would otherwise keep a pointer to a destroyed source.
    if (list) list->SetSource(nullptr);
}

Engine::GameObject& D_Category::GetCellView(Engine::RecyclingList& rows, int row) {
    // A reused cell keeps the template it was built with, so the row's category should not change
    // while its list still holds cells.
    Engine::GameObject* cell = rows.DequeueCell("cell");
    if (cell)
        cell->SetActive(false);
    else
        cell = &BuildDiscoveryCell(rows.Content(), categoryType);
    // Filled while switched off, so that it never shows its last item's data.
    Fill(*cell, row);
    cell->SetActive(true);
    return *cell;
}

void D_Category::Fill(Engine::GameObject& cell, int row) {
    const bool isSongs = _items.empty();
    const int count = int(isSongs ? _songs.size() : _items.size());
    const int per = TwoItemsPerCell(categoryType) ? 2 : 1;
    for (int k = 0; k < per; ++k) {
        // With five songs, two to a cell, row 2 covers indexes 4 and 5: "Top" gets the fifth song,
        // while 5 is past the end and "Bottom" gets null, which hides it.
        const int index = row * per + k;
        Engine::GameObject* half = per == 1 ? &cell : cell.Find(k == 0 ? "Top" : "Bottom");
        if (!half) continue;
        if (auto* song = half->GetComponent<D_Song1Item>())
            song->SetData(isSongs && index < count ? _songs[std::size_t(index)] : nullptr, categoryType);
        // An entry of the wrong kind is passed as null too, so a song row hides a category view
        // instead of leaving old data in it.
        if (auto* view = half->GetComponent<D_CategoryItemView>())
            view->SetData(!isSongs && index < count ? _items[std::size_t(index)] : nullptr);
    }
}

}  // namespace Cadenzo
