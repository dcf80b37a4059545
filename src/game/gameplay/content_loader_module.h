#pragma once

#include "engine/core/event.h"
#include "engine/core/life.h"
#include "game/flow/playable_song.h"
#include "game/gameplay/content_info.h"
#include "game/theme/effect_note_source.h"
#include "rhythm/core/module_bases.h"
#include "rhythm/external/note_data.h"

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace RhythmTile::Module {
class AudioRhythmModule;
}

namespace Cadenzo {

class CoreLoopContextFlow;
class SongAudio;

/// Brings one song into the gameplay scene: the session flow hands over the clip and the chart, the installer
/// waits in Init until they are in place. The play notes go to the rhythm core, the effect notes into six lists,
/// the stage notes and the catalogue's speeds into the speed table, the clip to the audio module.
class ContentLoaderModule final : public Engine::Lifetime,
                                  public RhythmTile::Core::ModuleBeforeRhythmInitScriptableObject,
                                  public IEffectNoteSource {
public:
    using NoteList = std::list<std::shared_ptr<RhythmTile::ExternalModule::NoteData>>;

    /// Raised once a run when its content is in place.
    static inline Engine::Event<const ContentInfo&> OnContentLoaded;

    explicit ContentLoaderModule(CoreLoopContextFlow* flow = nullptr) : _coreLoopContextFlow(flow) {}
    ~ContentLoaderModule() override { Kill(); }

    void SetFlow(CoreLoopContextFlow* flow) { _coreLoopContextFlow = flow; }

    const std::string& ModuleName() const override;
    const std::vector<std::string>* ModuleRegisterList() const override;
    Engine::Task<> Init(RhythmTile::Core::RhythmCore& rhythmCore) override;
    void Shutdown() override;
    void ModuleRegister(std::string_view moduleName, const RhythmTile::Core::ModuleReference& module) override;

    /// Waits until a gameplay scene newer than `initsBefore` (an InitCount taken before that scene was loaded)
    /// has initialised this loader, then loads the content. Fails, before anything is in place, on a chart that
    /// cannot be read.
    Engine::Task<> SetContentData(std::shared_ptr<const Engine::AudioClip> clip, std::string content,
                                  std::shared_ptr<const IPlayableSong> songConfig, int initsBefore = -1);
    /// Lets the decoded music of the run that just ended go; a replay or the next song loads its own.
    void ReleaseSongAudio();
    /// How many times a scene has initialised the loader.
    int InitCount() const { return _initCount; }
    bool IsContentInited() const { return _isInited; }
    bool IsDone() const { return _isDone; }

    /// Nothing before the first load.
    const std::optional<Cadenzo::ContentInfo>& GetContentInfo() const { return _contentInfo; }
    const NoteList& FrameLightNotes() const { return _frameLightNotes; }
    const NoteList& MovingSquareNotes() const { return _movingSquareNotes; }
    const NoteList& SquareFlashNotes() const { return _squareFlashNotes; }
    const NoteList& FlashLightNotes() const { return _flashLightNotes; }
    const NoteList& CornerLightLeftNotes() const { return _cornerLightLeftNotes; }
    const NoteList& CornerLightRightNotes() const { return _cornerLightRightNotes; }
    const EffectNoteList& EffectNotes(NoteEffectType type) const override;

    /// Files the notes by lane and numbers each list from 1; answers the play notes.
    std::vector<std::shared_ptr<RhythmTile::ExternalModule::NoteData>> ClassifyNotes(
        const std::vector<std::shared_ptr<RhythmTile::ExternalModule::NoteData>>& notes);

private:
    void LoadContent(std::shared_ptr<const Engine::AudioClip> clip, const std::string& content,
                     const IPlayableSong* songConfig);

    CoreLoopContextFlow* _coreLoopContextFlow;
    bool _isInited = false;
    bool _isDone = false;
    int _initCount = 0;
    std::weak_ptr<RhythmTile::Core::RhythmCore> _rhythmCore;
    RhythmTile::Core::InterfaceReference<RhythmTile::Module::AudioRhythmModule> _audioRhythmModule;
    std::optional<Cadenzo::ContentInfo> _contentInfo;
    std::weak_ptr<SongAudio> _songAudio;  ///< the music handed to the audio module by the last load
    NoteList _frameLightNotes, _movingSquareNotes, _squareFlashNotes, _flashLightNotes, _cornerLightLeftNotes,
        _cornerLightRightNotes;
};

}  // namespace Cadenzo
