#pragma once

#include "engine/core/event.h"
#include "game/theme/note_effect_type.h"
#include "rhythm/external/note_data.h"

#include <list>
#include <memory>

namespace Cadenzo {

/// The effect notes of one type in chart order, as the content loader files them.
using EffectNoteList = std::list<std::shared_ptr<RhythmTile::ExternalModule::NoteData>>;

/// What the effect scheduler reads of the content loader: the effect notes of each type, refilled for each song.
/// The content loader module implements it.
class IEffectNoteSource {
public:
    virtual ~IEffectNoteSource() = default;
    virtual const EffectNoteList& EffectNotes(NoteEffectType type) const = 0;
};

/// What the effect scheduler reads of the game logic module, which implements it.
class IEffectGameLogic {
public:
    virtual ~IEffectGameLogic() = default;
    /// The game state is Playing.
    virtual bool IsPlaying() const = 0;
    /// Raised with the rewound tile's note time once a revive rewind has moved the song back to it.
    virtual Engine::Event<float>& OnRewindTimeFinished() = 0;
};

}  // namespace Cadenzo
