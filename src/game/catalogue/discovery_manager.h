#pragma once

#include "game/catalogue/category_item.h"
#include "kit/startup/service_init_base.h"

#include <string>
#include <string_view>
#include <vector>

namespace Cadenzo {

/// Start-up service that reads the sectioned discovery table: root lines give the category order and the latest
/// and trending ids, "//" lines open album, artist, genre and playlist sections with their own header.
class DiscoveryManager final : public GameKit::ServiceInitBase {
public:
    /// The discovery pictures' folder on the file server.
    static constexpr std::string_view AssetPrefix = "/cadenzo/Transfers/DISCOVERY/";

    static DiscoveryManager* Instance() { return _instance.Get(); }
    float Progress() const override { return 1; }

    /// Scene data.
    std::string debugUrl;
    bool useDebug = false;

    const std::vector<CategoryType>& CategoryTypesActive() const { return _categoryTypesActive; }
    const std::vector<CategoryItem>& Albums() const { return _albums; }
    const std::vector<CategoryItem>& Artists() const { return _artists; }
    const std::vector<CategoryItem>& Genres() const { return _genres; }
    const std::vector<CategoryItem>& Playlists() const { return _playlists; }
    const std::vector<std::string>& LatestSongs() const { return _latestSongs; }
    const std::vector<std::string>& TrendingSongs() const { return _trendingSongs; }

    void Parse(std::string_view text);
    /// Ids split on ";" and ",", trimmed, empty ones dropped.
    static std::vector<std::string> SplitList(std::string_view text);
    /// An "http" location stays (trimmed); any other gets the asset folder in front; blank gives empty text.
    static std::string NormalizeAssetUrl(std::string_view text);

protected:
    void Awake() override { _instance = Engine::Handle<DiscoveryManager>(this); }
    Engine::Task<bool> InitAsync() override;

private:
    static inline Engine::Handle<DiscoveryManager> _instance;
    std::vector<CategoryType> _categoryTypesActive;
    std::vector<CategoryItem> _albums, _artists, _genres, _playlists;
    std::vector<std::string> _latestSongs, _trendingSongs;
};

}  // namespace Cadenzo
