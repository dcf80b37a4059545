/*
 * Plays two looping songs through one reserved player and effects through a separate channel.
 * Start adds the channel and registers the player under _playbackId, and the song actions look the
 * player up by that id each time, so Start must run before them.
 */
#include "kit/samples/audio_scene_test.h"

#include "engine/core/log.h"
#include "kit/audio/audio_channel.h"
#include "kit/audio/audio_master.h"
#include "kit/audio/audio_player.h"

namespace GameKit::Audio::Sample {

namespace {
constexpr std::string_view kTestChannel = "TEST_CHANNEL";
}

void AudioSceneTest::Start() {
    AudioMaster::AddChannel(std::make_shared<AudioChannel>(std::string(kTestChannel), nullptr, 1));
    if (AudioChannel* channel = AudioMaster::GetChannel(kTestChannel)) channel->RegisterAudioPlayer(_playbackId);
}

void AudioSceneTest::PlayLooping(std::shared_ptr<const Engine::AudioClip> clip) {
    AudioPlayer* player = AudioMaster::GetAudioPlayerById(_playbackId);
    if (!player) return;
    // The volume drops to 0 before the fade to 1, so the song starts from silence whatever the
    // player's last volume was.
    player->SetClip(std::move(clip)).SetLoop(true).SetVolume(0).FadeVolume(1, 5).Play();
    Engine::Log::Info("PlayAudioSong: {0}", _playbackId);
}

void AudioSceneTest::PlayAudioSong() { PlayLooping(songClip); }

Engine::Task<> AudioSceneTest::PlayAudioSong2() {
    // Waiting for the fade keeps the clip from changing while still audible. PlayLooping then
    // looks the player up again instead of keeping a pointer across the wait.
    if (AudioPlayer* player = AudioMaster::GetAudioPlayerById(_playbackId)) co_await player->FadeVolumeAsync(0, 1);
    PlayLooping(songClip2);
}

void AudioSceneTest::PlayAudioEffect() {
    if (AudioChannel* sfx = AudioMaster::GetChannel(AudioMaster::CHANNEL_SFX))
        if (AudioPlayer* player = sfx->Play(effectClip)) player->SetVolume(1);
}

void AudioSceneTest::UnregisterPlayer() { AudioMaster::UnregisterPlayer(_playbackId); }

}  // namespace GameKit::Audio::Sample
