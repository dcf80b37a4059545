/*
 * Attaches a view to a note, keeping a weak copy and refusing a second while one is attached.
 */
#include "rhythm/external/note_data.h"

#include "engine/core/log.h"

namespace RhythmTile::ExternalModule {

void NoteData::AddView(const Core::InterfaceReference<IViewElement>& view) {
    if (_tileView) {
        Engine::Log::Error("TileView Is Existed At Note Index:{}", _index);
        return;
    }
    _tileView = view.WeakCopy();
}

}  // namespace RhythmTile::ExternalModule
