#pragma once

#include "engine/scene/component.h"
#include "kit/audio/audio_channel.h"
#include "kit/audio/stop_all_type.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace GameKit::Audio {

/// The one path by which the game plays sound outside the song of a run: named channels, each with a growing pool
/// of players. Its creation step runs before ordinary components' (execution order -200), so that they can use the
/// channels from their own creation steps. A second master removes its whole object.
///
/// The static operations work on Instance and throw std::runtime_error("AudioMaster is not initialized") while
/// there is no live, initialised master.
class AudioMaster : public Engine::Component {
public:
    static constexpr std::string_view CHANNEL_MUSIC = "MUSIC_CHANNEL";
    static constexpr std::string_view CHANNEL_SFX = "SFX_CHANNEL";
    static constexpr int kMusicPoolSize = 2;
    static constexpr int kSfxPoolSize = 5;

    AudioMaster();
    ~AudioMaster() override;

    int ExecutionOrder() const override { return -200; }

    /// The master that completed its creation step first; none once its object is destroyed.
    static AudioMaster* Instance();

    /// Further channels, added after the two built-in ones by Init. Set before the object is activated.
    std::vector<std::shared_ptr<AudioChannel>>& AudioChannels() { return _audioChannels; }

    /// Adds the channels, once: "MUSIC_CHANNEL", "SFX_CHANNEL", then the further ones in list order. The two
    /// built-in channels output to the engine's mixer groups of the same names when there is an audio system.
    void Init();
    bool IsInitialized() const { return _initialized; }

    /// Store the master value and re-apply it on every channel's players.
    void SetMasterVolume(float volume);
    void SetMasterMute(bool mute);
    float GetMasterVolume() const { return _masterVolume; }
    bool GetMasterMute() const { return _masterMute; }

    /// Instance's master volume and mute; the one-argument forms call the setters on Instance.
    static float MasterVolume();
    static void MasterVolume(float volume);
    static bool MasterMute();
    static void MasterMute(bool mute);

    /// The channel, or none (logged).
    static AudioChannel* GetChannel(std::string_view channelId);
    /// True when added; an empty or present id is logged and refused.
    static bool AddChannel(std::shared_ptr<AudioChannel> audioChannel);
    /// The reserved player with that id on any channel, or none.
    static AudioPlayer* GetAudioPlayerById(int playbackId);
    static void StopAll(StopAllType stopAllType);
    /// End a reservation on whichever channel holds it. A missing player returns before any check.
    static void UnregisterPlayer(AudioPlayer* audioPlayer);
    static void UnregisterPlayer(int playerId);
    static void ThrowExceptionIfNotInitialized();

    /// The channels in the order they were added.
    const std::vector<std::shared_ptr<AudioChannel>>& AudioChannelsDict() const { return _audioChannelsDict; }

protected:
    /// The creation step: becomes Instance and runs Init, or removes a second master. Derived masters call it.
    void Awake() override;

private:
    static AudioMaster& Checked();
    AudioChannel* FindChannel(std::string_view channelId) const;

    bool _initialized = false;
    float _masterVolume = 1;
    bool _masterMute = false;
    std::shared_ptr<AudioChannel> _musicChannel;
    std::shared_ptr<AudioChannel> _sfxChannel;
    std::vector<std::shared_ptr<AudioChannel>> _audioChannels;
    std::vector<std::shared_ptr<AudioChannel>> _audioChannelsDict;
};

}  // namespace GameKit::Audio
