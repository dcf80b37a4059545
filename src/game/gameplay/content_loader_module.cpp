/*
 * Waits for a scene to initialise it, then turns a chart into the data that scene plays from. Init
 * and SetContentData are two coroutines that meet through shared flags: Init raises _isInited and
 * the count, which lets SetContentData go on into LoadContent, and LoadContent raises _isDone,
 * which lets Init return. LoadContent parses the chart, sorts its notes through ClassifyNotes,
 * then fills the rhythm core, the speed table and the audio module in that order. ModuleRegister
 * has to supply the audio module before the load, and Shutdown lowers both flags for the next run.
 */
#include "game/gameplay/content_loader_module.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/gameplay/song_audio.h"
#include "rhythm/core/rhythm_core.h"
#include "rhythm/external/content_from_chart_tool.h"
#include "rhythm/module/audio_rhythm_module.h"

#include <algorithm>

namespace Cadenzo {

using RhythmTile::ExternalModule::ChartLanes;
using RhythmTile::ExternalModule::NoteData;
using RhythmTile::ExternalModule::NoteType;

namespace {
const std::string kName = "ContentLoaderModule";
// The name has to match the one ModuleRegister compares with, or the audio module reference stays
// empty.
const std::vector<std::string> kRegister{"AudioRhythmModule"};
}  // namespace

const std::string& ContentLoaderModule::ModuleName() const { return kName; }

const EffectNoteList& ContentLoaderModule::EffectNotes(NoteEffectType type) const {
    switch (type) {
        case NoteEffectType::MovingSquare:
            return _movingSquareNotes;
        case NoteEffectType::SquareFlash:
            return _squareFlashNotes;
        case NoteEffectType::FlashLight:
            return _flashLightNotes;
        case NoteEffectType::CornerLightLeft:
            return _cornerLightLeftNotes;
        case NoteEffectType::CornerLightRight:
            return _cornerLightRightNotes;
        case NoteEffectType::FrameLight:
            break;
    }
    // Reached for FrameLight and for any value without a case of its own, so the caller gets a
    // valid list either way.
    return _frameLightNotes;
}
const std::vector<std::string>* ContentLoaderModule::ModuleRegisterList() const { return &kRegister; }

void ContentLoaderModule::ModuleRegister(std::string_view moduleName, const RhythmTile::Core::ModuleReference& module) {
    if (moduleName == "AudioRhythmModule") _audioRhythmModule = module.As<RhythmTile::Module::AudioRhythmModule>();
}

Engine::Task<> ContentLoaderModule::Init(RhythmTile::Core::RhythmCore& rhythmCore) {
    _rhythmCore = rhythmCore.weak_from_this();
    _isInited = true;
    // Shutdown leaves this count alone, so SetContentData can tell a new scene's Init from the old
    // one's.
    ++_initCount;
    const Engine::CancellationToken token = ShutdownCancellationToken();
    // Passes only once LoadContent has run to its end. A load that throws leaves _isDone false,
    // and the wait then lasts until its token is cancelled.
    co_await Engine::Until([this] { return _isDone; }, token);
    co_await Engine::Delay(0.1, token);
}

void ContentLoaderModule::Shutdown() {
    _isInited = false;
    _isDone = false;
}

void ContentLoaderModule::ReleaseSongAudio() {
    // The loader holds the music weakly, so this does nothing once the last owner has dropped it.
    if (const auto songAudio = _songAudio.lock()) songAudio->ReleaseClip();
}

Engine::Task<> ContentLoaderModule::SetContentData(std::shared_ptr<const Engine::AudioClip> clip, std::string content,
                                                   std::shared_ptr<const IPlayableSong> songConfig, int initsBefore) {
    // The old scene's loader stays initialised until that scene is torn down: wait for the new scene's Init.
    co_await Engine::Until([this, initsBefore] { return _isInited && _initCount > initsBefore; });
    // The raw song pointer stays valid because this coroutine's own shared_ptr outlives the call,
    // and LoadContent never suspends.
    LoadContent(std::move(clip), content, songConfig.get());
}

std::vector<std::shared_ptr<NoteData>> ContentLoaderModule::ClassifyNotes(
    const std::vector<std::shared_ptr<NoteData>>& notes) {
    NoteList* lists[] = {&_frameLightNotes, &_movingSquareNotes,    &_squareFlashNotes,
                         &_flashLightNotes, &_cornerLightLeftNotes, &_cornerLightRightNotes};
    // A second load would otherwise add its notes behind those of the song before.
    for (NoteList* list : lists) list->clear();
    std::vector<std::shared_ptr<NoteData>> main;
    // Builds a copy with a new index and leaves the chart's own note untouched. A field added to
    // NoteData has to be carried over here too, or it is lost for play and effect notes alike.
    auto renumber = [](const std::shared_ptr<NoteData>& note, int index) {
        auto copy = std::make_shared<NoteData>(index, note->TimeAppears(), note->Duration(), note->LaneIndex());
        copy->SetNoteType(note->GetNoteType());
        copy->SetFallbackType(note->FallbackType());
        if (note->Param()) copy->SetParam(*note->Param());
        for (const auto& child : note->ChildNotes()) copy->AddChildNote(child.laneIndex, child.timeAppears);
        for (float bonus : note->BonusTime()) copy->AddBonusTime(bonus);
        return copy;
    };
    for (const auto& note : notes) {
        const int lane = note->LaneIndex();
        if (lane <= ChartLanes::MAIN_LANE_COUNT) {
            // Indices start at 1 and follow chart order within each list: a play note, a frame
            // light and another play note become play 1, frame light 1 and play 2. GameCoreLogic
            // relies on this when it compares an index with the note count.
            main.push_back(renumber(note, static_cast<int>(main.size()) + 1));
            continue;
        }
        NoteList* list = nullptr;
        switch (lane) {
            case ChartLanes::FRAME_LIGHT_LANE:
            case ChartLanes::FRAME_LIGHT_LANE_DUET:
                list = &_frameLightNotes;
                break;
            case ChartLanes::MOVING_SQUARE_LANE:
                list = &_movingSquareNotes;
                break;
            case ChartLanes::SQUARE_FLASH_LANE:
                list = &_squareFlashNotes;
                break;
            case ChartLanes::FLASH_LIGHT_LANE:
                list = &_flashLightNotes;
                break;
            case ChartLanes::CORNER_LIGHT_LEFT_LANE:
                list = &_cornerLightLeftNotes;
                break;
            case ChartLanes::CORNER_LIGHT_RIGHT_LANE:
                list = &_cornerLightRightNotes;
                break;
            default:
                break;
        }
        // A lane above the play lanes that matches no case leaves the list null, and its note is
        // dropped without a message.
        if (list) list->push_back(renumber(note, static_cast<int>(list->size()) + 1));
    }
    return main;
}

void ContentLoaderModule::LoadContent(std::shared_ptr<const Engine::AudioClip> clip, const std::string& content,
                                      const IPlayableSong* songConfig) {
    int bpm = 0;
    // Parsing comes before any member is changed, so a chart that makes it throw leaves the
    // previous song's lists and info as they were.
    const auto notes = RhythmTile::ExternalModule::ContentFromChartTool::GetOriginNotes(content, bpm);
    auto main = ClassifyNotes(notes);
    auto core = _rhythmCore.lock();
    if (!core) throw std::runtime_error("ContentLoaderModule: no rhythm core");
    auto collection = std::make_shared<RhythmTile::ExternalModule::NoteDataCollection>();
    collection->SetNotes(main);
    core->SetNotes(collection);

    ContentInfo info;
    for (const auto& note : main) {
        // Note types are flags, so one note can set both facts. Only play notes are looked at;
        // effect notes have no say.
        info.HasSwipe = info.HasSwipe || RhythmTile::ExternalModule::HasFlag(note->GetNoteType(), NoteType::Swipe);
        info.HasZigZag = info.HasZigZag || RhythmTile::ExternalModule::HasFlag(note->GetNoteType(), NoteType::Curve);
    }
    info.tempo = static_cast<float>(bpm);
    _contentInfo = info;

    // The first speed applies from time 0, and each stage note opens the next stretch.
    std::vector<float> starts{0.f};
    for (const auto& note : main)
        if (RhythmTile::ExternalModule::HasFlag(note->GetNoteType(), NoteType::Stage))
            starts.push_back(note->TimeAppears());
    // Single also stands in when there is no flow or no running session.
    GameMode mode = GameMode::Single;
    if (_coreLoopContextFlow && _coreLoopContextFlow->SongSessionContext())
        mode = _coreLoopContextFlow->SongSessionContext()->GetGameMode();
    std::vector<float> speeds = songConfig ? songConfig->GetSpeedNotes(mode) : std::vector<float>{};
    // Guarantees at least one row in the table, even without a song config.
    if (speeds.empty()) speeds.push_back(3.f);
    std::vector<RhythmTile::Core::Speed> table;
    // Pairs start times with speeds up to the shorter list: starts 0, 12.5 and 30 with speeds 3
    // and 4 give the rows (0, 3) and (12.5, 4), and the stage at 30 keeps no row of its own.
    for (std::size_t i = 0; i < std::min(starts.size(), speeds.size()); ++i) table.push_back({starts[i], speeds[i]});
    core->Config().SetSpeeds(std::move(table));

    // Without an audio module the error is logged and the load still completes, so Init does not
    // hang on it.
    if (auto* audio = _audioRhythmModule.Value()) {
        Engine::AudioSource* source = audio->GetGameObject().GetComponent<Engine::AudioSource>();
        if (!source) source = &audio->GetGameObject().AddComponent<Engine::AudioSource>();
        auto songAudio = std::make_shared<SongAudio>(*source, std::move(clip));
        _songAudio = songAudio;
        audio->SetAudioClip(std::move(songAudio));
    } else {
        Engine::Log::Error("ContentLoaderModule: no AudioRhythmModule registered");
    }
    // Set before the event, so a handler that asks IsDone or GetContentInfo already sees the new
    // song.
    _isDone = true;
    OnContentLoaded.Invoke(info);
}

}  // namespace Cadenzo
