/*
 * Downloads the discovery table and reads it line by line into the lists that the accessors
 * return. Parse keeps a small state: root lines fill the category order and the latest and
 * trending ids, a "//" line naming a kind opens a section, and that section's header row maps
 * column names to positions for the item rows below it. InitAsync parses only a non-empty text, so
 * a failed download leaves the lists as they were.
 */
#include "game/catalogue/discovery_manager.h"

#include "engine/core/string_util.h"
#include "game/config/firebase_config.h"
#include "game/gm/gm_switch.h"
#include "kit/tables/keyed_table.h"
#include "kit/web/a_web_request_handle.h"

#include <map>
#include <optional>

namespace Cadenzo {
namespace {

using GameKit::HeaderKeyStyle;
using GameKit::KeyedTable;

// Only the first cell decides, and any key ending in "id" counts, so a first cell such as "grid"
// makes its row a header.
bool IsHeader(std::string_view firstCell) {
    const std::string key = KeyedTable::NormaliseKey(firstCell, HeaderKeyStyle::NoBlanks);
    return key == "category" || key == "id" || key.ends_with("id");
}

// The words are searched in a fixed order and the first hit wins: "// Artist albums" is an Album
// section.
std::optional<CategoryItem::Kind> SectionKind(std::string_view cell) {
    std::size_t slashes = 0;
    while (slashes < cell.size() && cell[slashes] == '/') ++slashes;
    const std::string name = Engine::ToLowerAscii(Engine::Trim(cell.substr(slashes)));
    if (name.find("album") != std::string::npos) return CategoryItem::Kind::Album;
    if (name.find("artist") != std::string::npos) return CategoryItem::Kind::Artist;
    if (name.find("genre") != std::string::npos) return CategoryItem::Kind::Genre;
    if (name.find("playlist") != std::string::npos) return CategoryItem::Kind::Playlist;
    return std::nullopt;
}

}  // namespace

std::vector<std::string> DiscoveryManager::SplitList(std::string_view text) {
    return KeyedTable::SplitList(text, ";,");
}

std::string DiscoveryManager::NormalizeAssetUrl(std::string_view text) {
    const std::string_view trimmed = Engine::Trim(text);
    if (trimmed.empty()) return {};
    if (Engine::ToLowerAscii(trimmed.substr(0, 4)) == "http") return std::string(trimmed);
    return std::string(AssetPrefix) + std::string(trimmed);
}

Engine::Task<bool> DiscoveryManager::InitAsync() {
    _instance = Engine::Handle<DiscoveryManager>(this);
    std::string url;
    if (FirebaseConfig* config = FirebaseConfig::Instance()) url = config->Data().DiscoveryConfigUrl;
    url = ChooseTableUrl(url, debugUrl, useDebug, &GMData::isUseDiscoveryDebug);
    const auto text =
        co_await CoreKit::Webloader2::ToWebRequestHandle(url).SetLocalCache(true, true).SetTimeout(15).LoadAsText();
    if (text && !text->empty()) Parse(*text);
    co_return true;
}

void DiscoveryManager::Parse(std::string_view text) {
    // Every list is emptied first, so a second call replaces the earlier rows instead of adding to
    // them.
    _categoryTypesActive.clear();
    _albums.clear();
    _artists.clear();
    _genres.clear();
    _playlists.clear();
    _latestSongs.clear();
    _trendingSongs.clear();

    bool inItems = false;
    CategoryItem::Kind kind = CategoryItem::Kind::Album;
    std::optional<std::map<std::string, std::size_t>> header;
    std::size_t idColumn = 0;

    for (std::string_view line : KeyedTable::SplitLines(text)) {
        if (Engine::Trim(line).empty()) continue;
        std::vector<std::string> cells;
        for (const std::string& cell : Engine::Split(line, '\t')) cells.emplace_back(Engine::Trim(cell));
        // Rows may be shorter than their header; a missing cell reads as empty text. The static
        // string keeps the returned reference valid.
        auto cell = [&](std::size_t i) -> const std::string& {
            static const std::string empty;
            return i < cells.size() ? cells[i] : empty;
        };

        if (cell(0).starts_with("//")) {
            const auto section = SectionKind(cell(0));
            // A "//" line that names no kind leads back to the root state.
            inItems = section.has_value();
            if (section) kind = *section;
            // Column positions belong to one section, so the next one needs its own header before
            // its rows count.
            header.reset();
            continue;
        }
        if (IsHeader(cell(0))) {
            if (!inItems) continue;
            header.emplace();
            std::optional<std::size_t> found;
            for (std::size_t i = 0; i < cells.size(); ++i) {
                const std::string key = KeyedTable::NormaliseKey(cells[i], HeaderKeyStyle::NoBlanks);
                // Blank header cells get no entry. Of two equal keys the later column wins in the
                // map, but the id column is the first match.
                if (key.empty()) continue;
                (*header)[key] = i;
                if (!found && (key == "id" || key.ends_with("id"))) found = i;
            }
            // With "category", "albumid", "songids" this is 1, as "songids" does not end in "id".
            // With "category", "title" it falls back to 0.
            idColumn = found.value_or(0);
            continue;
        }
        if (!inItems) {
            const auto type = Engine::TryParseEnum<CategoryType>(cell(0));
            if (!type) continue;
            // Table order is kept and a repeated category is added again; for the latest and
            // trending ids the last such line wins.
            _categoryTypesActive.push_back(*type);
            if (*type == CategoryType::Latest_Song) _latestSongs = SplitList(cell(1));
            if (*type == CategoryType::Trending_Song) _trendingSongs = SplitList(cell(1));
            continue;
        }
        // Rows above the section's header and rows without an id are dropped.
        if (!header || cell(idColumn).empty()) continue;
        // A column the header lacks reads as empty, so optional columns may be left out of the
        // table.
        auto column = [&](std::string_view key) -> const std::string& {
            static const std::string empty;
            const auto it = header->find(std::string(key));
            return it == header->end() ? empty : cell(it->second);
        };
        CategoryItem item;
        item.kind = kind;
        item.Id = cell(idColumn);
        item.Icon = NormalizeAssetUrl(column("icon"));
        item.Thumbnail = NormalizeAssetUrl(column("thumbnail"));
        item.SongIds = SplitList(column("songids"));
        item.Title = column("title");
        item.SubTitle = column("subtitle");
        item.Description = column("description");
        // The section decides the list; no cell of the row can change it.
        switch (kind) {
            case CategoryItem::Kind::Album:
                _albums.push_back(std::move(item));
                break;
            case CategoryItem::Kind::Artist:
                _artists.push_back(std::move(item));
                break;
            case CategoryItem::Kind::Genre:
                _genres.push_back(std::move(item));
                break;
            case CategoryItem::Kind::Playlist:
                _playlists.push_back(std::move(item));
                break;
        }
    }
}

}  // namespace Cadenzo
