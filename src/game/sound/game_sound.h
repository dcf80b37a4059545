#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "game/sound/bgm_placement.h"
#include "game/sound/preview_catalogue.h"
#include "game/sound/sound_fx_general.h"
#include "game/sound/sound_fx_in_game_config.h"
#include "kit/audio/audio_master.h"

#include <memory>
#include <string>

namespace Cadenzo {

class IPlayerSettings;

/// The game's one audio master: the music and effect channels, the song-preview player on the music channel
/// (the newest request wins, with cross-fades), the two effect tables, and the link from the player's music switch
/// to the master mute. It lives for the process; the song of a run has its own source and does not pass here.
class GameSound final : public GameKit::Audio::AudioMaster {
public:
    static constexpr float BGM_VOLUME_AT_HOME = 0.6f;
    static constexpr float BGM_VOLUME_AT_RESULT = 0.4f;

    static GameSound* Instance() { return dynamic_cast<GameSound*>(AudioMaster::Instance()); }

    /// The effect tables of Instance; nullptr while there is none.
    static SoundFXGeneral* GeneralSFX();
    static SoundFXInGameConfig* InGameSFX();
    /// The song catalogue the previews are looked up in. Set before previews by id are asked for.
    void SetSongCatalogue(std::shared_ptr<IPreviewCatalogue> catalogue) { _songDataConfigAsset = std::move(catalogue); }

    /// Plays `audioClip` once on "SFX_CHANNEL" at `volume` (linear). None for no clip. Throws while no master is
    /// initialised.
    static GameKit::Audio::AudioPlayer* PlaySFX(std::shared_ptr<const Engine::AudioClip> audioClip, float volume = 1);

    /// Claims the song as the current preview at once, then fetches its clip and cross-fades to it, unless a newer
    /// request or a stop has taken over meanwhile. The song already current only moves to the placement's volume.
    static Engine::Task<> PlayPreviewBGMBySongConfig(PreviewSong songConfig, BGM_PLACEMENT placement);
    /// The same by id; an unknown id plays the catalogue's first song when `isFallback`, else nothing.
    static Engine::Task<> PlayPreviewBGMById(std::string songId, BGM_PLACEMENT placement, bool isFallback);
    /// Replays the last preview at home (not awaited).
    static void PlayLastBGM();
    /// Stops the preview; the current id becomes the last one. Nothing before the preview player exists.
    static void StopBGM();
    static void MuteBGM(bool isMute);
    /// A current id is set and equals `audioClipId`: true from the moment a request claims it.
    static bool IsPlayingBGM(const std::string& audioClipId);
    static const std::string& CurrentBGMId() { return _currentBGMId; }
    static const std::string& LastBGMId() { return _lastBGMId; }
    /// The preview player, once made (at the end of the master's first frame).
    static GameKit::Audio::AudioPlayer* PreviewPlayer() { return _audioPlayerBGM.Get(); }

    /// Raised with the id when a new clip starts on the preview player.
    static inline Engine::Event<const std::string&> OnBGMChanged;
    /// Raised whenever the current id is set, with it, or cleared, with the empty string.
    static inline Engine::Event<const std::string&> OnBGMPresetIDChanged;

    /// Forgets the process-wide preview state (tests).
    static void ResetForTests();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static float TargetVolume(BGM_PLACEMENT placement);
    static void PresetBGMAudio(const std::string& audioClipId);
    static Engine::Task<> PlayBGM(std::shared_ptr<const Engine::AudioClip> audioClip, std::string audioClipId,
                                  float volume);
    Engine::Task<> StartAtEndOfFrame();
    void CreateReviewSongAudioPlayer();
    Engine::Task<> CheckIntergrateSettingCallBack();
    void OnMusicSettingChanged(bool isActiveMusic);

    std::shared_ptr<SoundFXInGameConfig> _soundFXInGameConfig = std::make_shared<SoundFXInGameConfig>();
    std::shared_ptr<SoundFXGeneral> _soundFXGeneral = std::make_shared<SoundFXGeneral>();
    std::shared_ptr<IPreviewCatalogue> _songDataConfigAsset;
    Engine::Event<bool>::Connection _musicConnection = 0;
    IPlayerSettings* _musicSettings = nullptr;

    static inline Engine::Handle<GameKit::Audio::AudioPlayer> _audioPlayerBGM;
    static inline std::string _currentBGMId;
    static inline std::string _lastBGMId;
};

}  // namespace Cadenzo
