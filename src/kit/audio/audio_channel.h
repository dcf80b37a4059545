#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/life.h"
#include "kit/audio/audio_player.h"
#include "kit/audio/stop_all_type.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AudioMixerGroup;
class GameObject;
}  // namespace Engine

namespace GameKit::Audio {

class AudioMaster;

/// A named layer of volume and mute over a pool of players. The pool is made when the channel is added to the
/// master, grows by one whenever no player is free and never shrinks. A player is free when its source is not
/// playing and it is not reserved. Players live as long as their channel: hold one across a wait as an
/// Engine::Handle<AudioPlayer>.
class AudioChannel final {
public:
    /// Nothing is made until the channel is added to a master. `poolSize` is raised to at least 1 then.
    AudioChannel(std::string channelId, Engine::AudioMixerGroup* audioMixerGroup, int poolSize);
    ~AudioChannel();
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    const std::string& ChannelId() const { return _channelId; }
    /// Linear, 1 by default. Setting it re-applies on every player, even when unchanged.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// False by default. Setting it re-applies only when the value changes.
    bool IsMute() const { return _isMute; }
    void SetIsMute(bool isMute);
    Engine::AudioMixerGroup* AudioMixerGroup() const { return _audioMixerGroup; }

    /// Plays a clip once on a free player (looping off, so it is free again when the clip ends). No player when the
    /// channel is not initialised.
    AudioPlayer* Play(std::shared_ptr<const Engine::AudioClip> audioClip);
    /// Reserves a free player for the caller's own use; `playbackId` is its reservation id (0 when none).
    AudioPlayer* RegisterAudioPlayer(int& playbackId);
    /// Ends a reservation; the sound goes on. An unknown id does nothing.
    void UnregisterAudioPlayer(int playbackId);

    AudioChannel& SetChannelVolume(float volume);
    AudioChannel& SetChannelMute(bool isMute);
    /// Routes every player's source, and those made later, through the group (none allowed).
    AudioChannel& SetAudioMixerGroup(Engine::AudioMixerGroup* audioMixerGroup);

    /// Stops every player, reserved or not; reservations stay.
    void StopAll(StopAllType stopAllType);

    /// Disposes every player and drops the pool; the channel then hands out no player.
    void Dispose();

    // --- used by the master and the players ---
    void Init(AudioMaster& audioMaster);
    bool IsInitialized() const { return _initialized; }
    /// Channel volume x master volume.
    float VolumeByScale() const;
    /// Channel mute or master mute.
    bool IsMuteByScale() const;
    void UpdateVolume();
    void UpdateMute();
    AudioPlayer* GetAudioPlayerById(int playbackId) const;
    /// Ends every reservation.
    void ClearUsedAudioPlayer();
    const std::vector<std::unique_ptr<AudioPlayer>>& AudioPlayers() const { return _audioPlayerPool; }
    /// The object holding the players' sources (none before Init).
    Engine::GameObject* Root() const { return _root.Get(); }

private:
    AudioPlayer* PickFreePlayer();
    AudioPlayer* CreatePlayer();
    bool LogIfNotInitialized() const;

    std::string _channelId;
    float _volume = 1;
    bool _isMute = false;
    Engine::AudioMixerGroup* _audioMixerGroup;
    int _poolSize;
    std::vector<std::unique_ptr<AudioPlayer>> _audioPlayerPool;
    std::vector<std::unique_ptr<AudioPlayer>> _retired;
    bool _poolDropped = false;
    bool _initialized = false;
    Engine::Handle<Engine::GameObject> _root;
    Engine::Handle<AudioMaster> _audioMaster;
    std::unique_ptr<std::map<int, AudioPlayer*>> _audioPlayerUsedDict;
};

}  // namespace GameKit::Audio
