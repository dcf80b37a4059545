/*
 * Turns lists of timed notes into OnNoteEffectHit events. Init links the module to the game
 * logic's rewind event and builds one job per effect type; Tick then passes the song time to the
 * jobs while the game is playing, and a finished rewind moves their cursors. ModuleRegister has to
 * supply the two modules before Init, which reads both. The jobs point into the content loader's
 * lists, so those lists must stay alive until Shutdown or the next Init clears the jobs.
 */
#include "game/theme/game_play_effect_module.h"

namespace Cadenzo {

GamePlayEffectModule::EffectJob::EffectJob(NoteEffectType type, const EffectNoteList& notes)
    : effectType(type), _notes(&notes), _currentNote(notes.begin()), _isActive(!notes.empty()) {}

void GamePlayEffectModule::EffectJob::Update(float time) {
    if (!_isActive) return;
    while (_currentNote != _notes->end() && (*_currentNote)->TimeAppears() <= time) {
        const auto note = *_currentNote;  // a handler may rewind this job
        // Stepping on before the event lets a rewind made by a handler stand; stepping afterwards
        // would skip the note it chose.
        ++_currentNote;
        OnNoteEffectHit.Invoke(effectType, *note);
    }
}

void GamePlayEffectModule::EffectJob::RewindTo(float time) {
    if (!_isActive) return;
    // Searching from the start allows moves in either direction. With notes at 1, 2 and 3, time 2
    // selects the second, which is then raised again.
    _currentNote = _notes->begin();
    while (_currentNote != _notes->end() && (*_currentNote)->TimeAppears() < time) ++_currentNote;
}

void GamePlayEffectModule::ModuleRegister(std::string_view moduleName,
                                          const RhythmTile::Core::ModuleReference& module) {
    if (moduleName == "GameCoreLogic") _gameCoreLogic = module;
    if (moduleName == "ContentLoaderModule") _contentLoaderModule = module;
}

IEffectGameLogic* GamePlayEffectModule::GameLogic() const {
    return dynamic_cast<IEffectGameLogic*>(_gameCoreLogic.Value());
}

IEffectNoteSource* GamePlayEffectModule::ContentLoader() const {
    return dynamic_cast<IEffectNoteSource*>(_contentLoaderModule.Value());
}

Engine::Task<> GamePlayEffectModule::Init(RhythmTile::Core::RhythmCore& rhythmCore) {
    _rhythmCore = rhythmCore.shared_from_this();
    if (_rewindEvent) _rewindEvent->Remove(this, &GamePlayEffectModule::OnRewindTimeFinished);
    _rewindEvent = nullptr;
    if (auto* logic = GameLogic()) {
        _rewindEvent = &logic->OnRewindTimeFinished();
        _rewindEvent->AddOnce(this, &GamePlayEffectModule::OnRewindTimeFinished);
    }
    _effectJobs.clear();
    // Jobs keep a pointer to their list, so the empty one used without a content loader has to
    // outlast this call.
    static const EffectNoteList kNone;
    const IEffectNoteSource* content = ContentLoader();
    for (int t = 0; t <= static_cast<int>(NoteEffectType::CornerLightRight); ++t) {
        const auto type = static_cast<NoteEffectType>(t);
        _effectJobs.emplace_back(type, content ? content->EffectNotes(type) : kNone);
    }
    co_return;
}

void GamePlayEffectModule::Tick(float) {
    IEffectGameLogic* logic = GameLogic();
    if (!logic || !logic->IsPlaying() || !_rhythmCore) return;
    const float time = _rhythmCore->CurrentTime();
    for (auto& job : _effectJobs) job.Update(time);
}

void GamePlayEffectModule::OnRewindTimeFinished(float time) {
    for (auto& job : _effectJobs) job.RewindTo(time);
}

void GamePlayEffectModule::Shutdown() {
    // The game logic may already be gone: then its event went with it.
    if (_rewindEvent && GameLogic()) _rewindEvent->Remove(this, &GamePlayEffectModule::OnRewindTimeFinished);
    _rewindEvent = nullptr;
    _effectJobs.clear();
    _rhythmCore.reset();
}

}  // namespace Cadenzo
