#pragma once

#include "engine/core/cancellation.h"
#include "engine/core/event.h"
#include "game/theme/theme_board.h"
#include "rhythm/external/note_type.h"

#include <functional>
#include <memory>

namespace Cadenzo {

/// Connects a themed board's effects to the game's events: tile hits (the stage burst, the swipe effect, the
/// camera's dip), the stage count (the spectrum bars), the chart's tempo and the end of the song (the
/// celebration). Every handler is owned by the board's component it reaches, so it goes with the board.
///
/// `logic` is the game logic module (its OnTileHit, OnGameEndedEvt and shutdown token), `scoring` the score module
/// (IsAllNotePerfectPlus), `stageChanged` the stage-count event and `contentLoaded` the content loader's event with
/// the chart's tempo. Tiles need GetNoteData() and GetTileState(); `ended` is their Ended state.
template <class Logic, class Scoring, class ContentInfo, class TileState>
void ConnectThemeBoard(ThemeBoard& board, const std::shared_ptr<Logic>& logic,
                       const std::shared_ptr<const Scoring>& scoring, std::function<bool()> isDuet,
                       Engine::Event<int>& stageChanged, Engine::Event<const ContentInfo&>& contentLoaded,
                       TileState ended, CameraShake* shake = nullptr) {
    using RhythmTile::ExternalModule::HasFlag;
    using RhythmTile::ExternalModule::NoteType;
    ThemeVisualEffect* visual = board.visualEffect;
    ThemeFXReact* react = board.fxReact;
    const std::weak_ptr<Logic> weakLogic = logic;
    const std::weak_ptr<const Scoring> weakScoring = scoring;
    auto has = [](const auto& tile, NoteType flag) {
        const auto& note = tile.GetNoteData();
        return note && HasFlag(note->GetNoteType(), flag);
    };

    visual->isDuet = std::move(isDuet);
    visual->isAllNotePerfectPlus = [weakScoring] {
        auto s = weakScoring.lock();
        return s && s->IsAllNotePerfectPlus();
    };
    visual->gameLogicShutdown = [weakLogic] {
        auto l = weakLogic.lock();
        return l ? l->ShutdownCancellationToken() : Engine::CancellationToken();
    };
    stageChanged.Add([visual](int stage) { visual->OnStageStatsChanged(stage); }, visual);
    contentLoaded.Add([visual](const ContentInfo& info) { visual->OnContentLoaded(info.tempo); }, visual);
    if (!logic) return;
    logic->OnTileHit.Add([visual, has](auto&, auto& tile, auto) { visual->OnTileHit(has(tile, NoteType::Stage)); },
                         visual);
    logic->OnTileHit.Add(
        [react, has, ended](auto&, auto& tile, auto) {
            react->OnTileHit(has(tile, NoteType::Swipe), tile.GetTileState() == ended);
        },
        react);
    if (shake)
        logic->OnTileHit.Add([shake, has](auto&, auto& tile, auto) { shake->OnTileHit(has(tile, NoteType::Strong)); },
                             shake);
    logic->OnGameEndedEvt.Add([visual](auto*, bool started, bool cleared) { visual->OnGameEnded(started, cleared); },
                              visual);
}

}  // namespace Cadenzo
