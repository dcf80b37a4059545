#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "game/catalogue/category_item.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
class Label;
class VisualStateSwitcher;
}  // namespace Engine

namespace Cadenzo {

class SongConfig;
class AnalyticBtnAdShow;

/// A song in a discovery row: cover, name, artist, its lock mark, difficulty and (recently played) its stars.
class D_Song1Item final : public Engine::Component {
public:
    static constexpr const char* VS_PLAYED = "Played";
    static constexpr const char* VS_NOT_PLAYED = "NonPlayYet";

    Engine::Handle<Engine::Image> cover;
    Engine::Handle<Engine::Label> songName, artist, difficulty;
    Engine::Handle<Engine::VisualStateSwitcher> vsPlayed;
    Engine::Handle<Engine::GameObject> gameObjectAd, gameObjectCoin, difficultyTag;
    Engine::Handle<Engine::GameObject> stars[3];
    /// Whether the cell was really seen while it offers a rewarded video.
    Engine::Handle<AnalyticBtnAdShow> analyticBtnAdShow;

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

/// One discovery row: a title and a sideways list of cells of one category.
class D_Category final : public Engine::Component {
public:
    CategoryType categoryType = CategoryType::Album;
    Engine::Handle<Engine::GameObject> container;

    /// Reads the row's data and builds its cells afresh, back at the row's start.
    void Init();
    /// Cells for `count` items: two items a cell for the latest, trending, playlist and genre rows.
    static int CellCount(CategoryType type, int count);
    static bool TwoItemsPerCell(CategoryType type);
    int CellsShown() const { return _cells; }

private:
    int _cells = 0;
};

}  // namespace Cadenzo

namespace Cadenzo {
/// The size of a row's cells and the cell template of a row's kind (in the discovery layout).
float DiscoveryCellWidth(CategoryType type);
Engine::GameObject& BuildDiscoveryCell(Engine::GameObject& parent, CategoryType type);
}  // namespace Cadenzo
