/*
 * Builds the node templates for the vertical song lists: a scrolling, recycling list that any
 * source can fill, and the same list with a scroller for one game mode on the same object.
 */
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_rect.h"
#include "kit/layout/node.h"
#include "screens/song_list/songlist_scroller.h"

namespace Cadenzo {

GameKit::Layout::Node SongCellListNode(std::string name) {
    return GameKit::Layout::Node(std::move(name))
        // A clear picture that takes the drags between the cells.
        .With<Engine::Image>([](Engine::Image& i) { i.SetColor(Engine::Color::White().WithAlpha(0)); })
        .With<Engine::ScrollRect>()
        .With<Engine::RecyclingList>([](Engine::RecyclingList& list) {
            list.spacing = 4;
            list.paddingBottom = 40;
        });
}

GameKit::Layout::Node SonglistNode(std::string name, GameMode mode) {
    // The mode is captured by value, so the setup function does not depend on this call's
    // parameter still being alive.
    return SongCellListNode(std::move(name)).With<SonglistScroller>([mode](SonglistScroller& s) { s.mode = mode; });
}

}  // namespace Cadenzo
