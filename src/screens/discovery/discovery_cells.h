#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/ui/recycling_list.h"
#include "game/catalogue/category_item.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Image;
class Label;
class VisualStateSwitcher;
}  // namespace Engine

namespace Cadenzo {

class AnalyticBtnAdShow;
class MedalAssetLevel;
class SongConfig;

/// A song in a discovery row: cover, name, artist, its lock mark, difficulty and (recently played) its stars.
class D_Song1Item final : public Engine::Component {
public:
    static constexpr const char* VS_PLAYED = "Played";
    static constexpr const char* VS_NOT_PLAYED = "NonPlayYet";

    Engine::Handle<Engine::Image> cover;
    Engine::Handle<Engine::Label> songName, artist;
    /// The tag picture of a hard or extreme song.
    Engine::Handle<Engine::Image> difficulty;
    /// The medal and tag pictures; the shipped ones when not set.
    std::shared_ptr<const MedalAssetLevel> medalAssetLevel;
    Engine::Handle<Engine::VisualStateSwitcher> vsPlayed;
    Engine::Handle<Engine::GameObject> gameObjectAd, gameObjectCoin;
    Engine::Handle<Engine::GameObject> stars[3];
    /// The song's best medal (recently played); a tap opens the scores each medal needs.
    Engine::Handle<Engine::Image> medal;
    /// Measures whether the video mark was really seen, while the player has no skip-it item to pay with.
    Engine::Handle<AnalyticBtnAdShow> btnAdShow;

    void SetData(const SongConfig* song, CategoryType type);
    void OnSongClick();
    void OnMedalClick();
    const SongConfig* Song() const { return _song; }

private:
    Engine::Task<> LoadCover(const SongConfig* song);
    const SongConfig* _song = nullptr;
};

/// An album, artist, genre or playlist in a discovery row: its picture and titles; a tap opens its songs.
class D_CategoryItemView final : public Engine::Component {
public:
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Label> title, subTitle;

    /// Null hides the cell (the second half of an odd row's last cell).
    void SetData(const CategoryItem* item);
    void OnClick();
    const CategoryItem* Item() const { return _item; }

private:
    const CategoryItem* _item = nullptr;
};

/// One discovery row: a title and a sideways recycling list of cells of one category. Only the cells in view
/// exist; a cell scrolled out of view is filled with the next item's data before it is switched on again.
class D_Category final : public Engine::Component, public Engine::IRecyclingListSource {
public:
    CategoryType categoryType = CategoryType::Album;
    /// The width of every cell along the row.
    float cellSize = 100;
    /// The row's list, on the object of its scroll view.
    Engine::Handle<Engine::RecyclingList> list;

    /// Reads the row's data and reloads the row at its start.
    void Init();
    /// Shows these items (album, artist, genre and playlist rows) or songs (the song rows), back at the start.
    void Load(std::vector<const CategoryItem*> items, std::vector<const SongConfig*> songs);
    /// Cells for `count` items: two items a cell for the latest, trending, playlist and genre rows.
    static int CellCount(CategoryType type, int count);
    static bool TwoItemsPerCell(CategoryType type);
    int CellsShown() const { return _cells; }

    int GetNumberOfCells(Engine::RecyclingList&) override { return _cells; }
    float GetCellViewSize(Engine::RecyclingList&, int) override { return cellSize; }
    Engine::GameObject& GetCellView(Engine::RecyclingList& list, int row) override;

protected:
    void OnDestroy() override;

private:
    void Fill(Engine::GameObject& cell, int row);
    std::vector<const CategoryItem*> _items;
    std::vector<const SongConfig*> _songs;
    int _cells = 0;
};

}  // namespace Cadenzo

namespace Cadenzo {
/// The size of a row's cells and the cell template of a row's kind (in the discovery layout).
float DiscoveryCellWidth(CategoryType type);
Engine::GameObject& BuildDiscoveryCell(Engine::GameObject& parent, CategoryType type);
}  // namespace Cadenzo
