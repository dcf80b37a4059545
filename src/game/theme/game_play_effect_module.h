#pragma once

#include "engine/core/event.h"
#include "game/theme/effect_note_source.h"
#include "rhythm/core/module_bases.h"
#include "rhythm/core/rhythm_core.h"

#include <memory>
#include <string>
#include <vector>

namespace Cadenzo {

/// Walks the chart's effect notes in time with the song clock while playing and announces each one when its time
/// comes. After a revive rewind every list starts again from the rewound tile's time.
class GamePlayEffectModule final : public RhythmTile::Core::ModuleAfterRhythmInitMono,
                                   public RhythmTile::Core::ITickable {
public:
    /// The cursor over one effect list.
    class EffectJob final {
    public:
        EffectJob(NoteEffectType type, const EffectNoteList& notes);
        NoteEffectType effectType;
        /// Raises every note due at `time`, in list order.
        void Update(float time);
        /// The first note at or after `time` becomes the next one.
        void RewindTo(float time);
        bool IsActive() const { return _isActive; }

    private:
        const EffectNoteList* _notes;
        EffectNoteList::const_iterator _currentNote;
        bool _isActive;
    };

    static inline Engine::Event<NoteEffectType, const RhythmTile::ExternalModule::NoteData&> OnNoteEffectHit;

    const std::string& ModuleName() const override { return _name; }
    const std::vector<std::string>* ModuleRegisterList() const override { return &_registerList; }
    void ModuleRegister(std::string_view moduleName, const RhythmTile::Core::ModuleReference& module) override;
    Engine::Task<> Init(RhythmTile::Core::RhythmCore& rhythmCore) override;
    void Tick(float deltaTime) override;
    void Shutdown() override;

    const std::vector<EffectJob>& Jobs() const { return _effectJobs; }

private:
    void OnRewindTimeFinished(float time);
    IEffectGameLogic* GameLogic() const;
    IEffectNoteSource* ContentLoader() const;

    std::string _name = "GamePlayEffectModule";
    std::vector<std::string> _registerList{"GameCoreLogic", "ContentLoaderModule"};
    std::shared_ptr<RhythmTile::Core::RhythmCore> _rhythmCore;
    RhythmTile::Core::ModuleReference _gameCoreLogic, _contentLoaderModule;
    Engine::Event<float>* _rewindEvent = nullptr;
    std::vector<EffectJob> _effectJobs;
};

}  // namespace Cadenzo
