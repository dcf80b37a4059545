#pragma once

#include "game/navigation/song_list_filter.h"
#include "kit/views/ui_view.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Image;
class InputField;
class Label;
}  // namespace Engine

namespace Cadenzo {

class D_Category;
class SonglistScroller;
class SongConfig;
class RectSizeFilter;

/// The Discovery tab ("UIDiscovery"): a page of category rows, and a song search that stands in for them.
class UIDiscovery final : public Toolkit::UIView::UIView {
public:
    std::vector<Engine::Handle<D_Category>> categories;
    Engine::Handle<Engine::GameObject> categoryContent;
    Engine::Handle<SonglistScroller> songlistScroller;
    Engine::Handle<Engine::GameObject> buttonRemoveSonglistSearch;
    Engine::Handle<Engine::InputField> inputFieldSearch;
    /// Says that a search found nothing, in place of an empty page.
    Engine::Handle<Engine::GameObject> emptyNote;

    Engine::Task<> BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;
    void ShowSonglistBySearch(const std::string& search);
    void RemoveSonglistSearch();
    bool IsSearching() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetSiblingsActive();
    std::shared_ptr<SongListFilter> _currentFilter;
    bool _isSonglistSearchInitialized = false;
};

/// One album, artist, genre or playlist with its songs ("UIDiscoverySongDetail").
class UIDiscoverySongDetail final : public Toolkit::UIView::UIView {
public:
    Engine::Handle<Engine::Image> thumbnail;
    Engine::Handle<Engine::Label> title, description;
    Engine::Handle<RectSizeFilter> rectSizeFilter;
    Engine::Handle<Engine::GameObject> songList;

    Engine::Task<> BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;
    void Close() { Hide(); }
    const std::vector<const SongConfig*>& Songs() const;

private:
    std::string _itemId;
};

Toolkit::UIView::UIView* BuildUIDiscovery(Engine::GameObject& root);
Toolkit::UIView::UIView* BuildUIDiscoverySongDetail(Engine::GameObject& root);

}  // namespace Cadenzo
