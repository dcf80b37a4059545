/*
 * Keeps a pool of players under one child object of the master and passes volume and mute down to
 * them. Init has to run first, since it makes that object and fills the pool; Play and
 * RegisterAudioPlayer then both draw from PickFreePlayer, which falls back to CreatePlayer.
 * Reservations sit in a map from playback id to a raw pointer into the pool. A change of volume or
 * mute is stored here, and each usable player then reads the combined value back through
 * VolumeByScale or IsMuteByScale.
 */
#include "kit/audio/audio_channel.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "kit/audio/audio_master.h"

#include <algorithm>

namespace GameKit::Audio {

AudioChannel::AudioChannel(std::string channelId, Engine::AudioMixerGroup* audioMixerGroup, int poolSize)
    : _channelId(std::move(channelId)), _audioMixerGroup(audioMixerGroup), _poolSize(poolSize) {}

AudioChannel::~AudioChannel() = default;

void AudioChannel::Init(AudioMaster& audioMaster) {
    if (_initialized) return;
    _poolSize = std::max(1, _poolSize);
    _root = Engine::Handle<Engine::GameObject>(audioMaster.GetGameObject().CreateChild(_channelId + " Audio"));
    // The master has to be known before the players are made, because CreatePlayer applies volume
    // and mute, which take the master's values into account.
    _audioMaster = Engine::Handle<AudioMaster>(audioMaster);
    _initialized = true;
    for (int i = 0; i < _poolSize; ++i) CreatePlayer();
}

// True means not initialised, so a caller can log and leave in one condition.
bool AudioChannel::LogIfNotInitialized() const {
    if (_initialized) return false;
    Engine::Log::Error("AudioChannel " + _channelId + " is not initialized");
    return true;
}

AudioPlayer* AudioChannel::CreatePlayer() {
    if (_poolDropped || !_root) return nullptr;
    // The suffix is the pool size before the new player is added: the first object ends in _0, the
    // second in _1.
    auto& object = _root->CreateChild(fmt::format("{0}_{1}", _channelId, _audioPlayerPool.size()));
    auto& source = object.AddComponent<Engine::AudioSource>();
    auto player = std::make_unique<AudioPlayer>(*this, source);
    player->SetAudioMixerGroup(_audioMixerGroup);
    player->UpdateVolume();
    player->UpdateMute();
    _audioPlayerPool.push_back(std::move(player));
    return _audioPlayerPool.back().get();
}

AudioPlayer* AudioChannel::PickFreePlayer() {
    if (!_initialized) return nullptr;
    // A player whose source was destroyed from outside stays in the pool, so usability is tested
    // too. The playback id keeps a reserved but silent player from being handed out twice.
    for (auto& player : _audioPlayerPool)
        if (player->IsUsable() && !player->IsPlaying() && player->PlaybackId() == 0) return player.get();
    return CreatePlayer();
}

AudioPlayer* AudioChannel::Play(std::shared_ptr<const Engine::AudioClip> audioClip) {
    if (LogIfNotInitialized()) return nullptr;
    AudioPlayer* player = PickFreePlayer();
    if (!player) return nullptr;
    // Reset removes the clip, so it has to come before SetClip.
    player->Reset();
    player->SetClip(std::move(audioClip)).Play();
    return player;
}

AudioPlayer* AudioChannel::RegisterAudioPlayer(int& playbackId) {
    playbackId = 0;
    if (LogIfNotInitialized()) return nullptr;
    AudioPlayer* player = PickFreePlayer();
    if (!player) return nullptr;
    player->Reset();
    // Use has to follow Reset, which sets the playback id back to 0.
    player->Use(playbackId);
    if (!_audioPlayerUsedDict) _audioPlayerUsedDict = std::make_unique<std::map<int, AudioPlayer*>>();
    (*_audioPlayerUsedDict)[playbackId] = player;
    return player;
}

void AudioChannel::UnregisterAudioPlayer(int playbackId) {
    // This only logs. The map is made by a successful reservation, so before Init the next line
    // returns.
    LogIfNotInitialized();
    if (!_audioPlayerUsedDict) return;
    auto it = _audioPlayerUsedDict->find(playbackId);
    if (it == _audioPlayerUsedDict->end()) return;
    AudioPlayer* player = it->second;
    // The entry is erased first, so it is gone even when Unuse throws on an unusable player.
    _audioPlayerUsedDict->erase(it);
    player->Unuse();
}

void AudioChannel::SetVolume(float volume) {
    _volume = volume;
    UpdateVolume();
}

void AudioChannel::SetIsMute(bool isMute) {
    if (_isMute == isMute) return;
    _isMute = isMute;
    UpdateMute();
}

AudioChannel& AudioChannel::SetChannelVolume(float volume) {
    SetVolume(volume);
    return *this;
}

AudioChannel& AudioChannel::SetChannelMute(bool isMute) {
    SetIsMute(isMute);
    return *this;
}

AudioChannel& AudioChannel::SetAudioMixerGroup(Engine::AudioMixerGroup* audioMixerGroup) {
    _audioMixerGroup = audioMixerGroup;
    for (auto& player : _audioPlayerPool)
        if (player->IsUsable()) player->SetAudioMixerGroup(audioMixerGroup);
    return *this;
}

void AudioChannel::StopAll(StopAllType stopAllType) {
    for (auto& player : _audioPlayerPool) {
        // Stop throws on an unusable player, which would end the loop before the remaining players
        // were stopped.
        if (!player->IsUsable()) continue;
        player->Stop();
        if (stopAllType == StopAllType::StopAndClearClip) player->ClearAudioSource();
    }
}

float AudioChannel::VolumeByScale() const {
    const AudioMaster* master = _audioMaster.Get();
    // A channel volume of 0.5 under a master volume of 0.8 gives 0.4. Without a master the
    // channel's volume stands alone.
    return _volume * (master ? master->GetMasterVolume() : 1.0f);
}

bool AudioChannel::IsMuteByScale() const {
    const AudioMaster* master = _audioMaster.Get();
    return _isMute || (master && master->GetMasterMute());
}

void AudioChannel::UpdateVolume() {
    for (auto& player : _audioPlayerPool)
        if (player->IsUsable()) player->UpdateVolume();
}

void AudioChannel::UpdateMute() {
    for (auto& player : _audioPlayerPool)
        if (player->IsUsable()) player->UpdateMute();
}

AudioPlayer* AudioChannel::GetAudioPlayerById(int playbackId) const {
    if (!_initialized || !_audioPlayerUsedDict) return nullptr;
    auto it = _audioPlayerUsedDict->find(playbackId);
    return it == _audioPlayerUsedDict->end() ? nullptr : it->second;
}

void AudioChannel::ClearUsedAudioPlayer() {
    if (!_audioPlayerUsedDict) return;
    for (auto& [id, player] : *_audioPlayerUsedDict) player->Unuse();
    _audioPlayerUsedDict->clear();
}

void AudioChannel::Dispose() {
    for (auto& player : _audioPlayerPool) player->Dispose();
    if (_audioPlayerUsedDict) _audioPlayerUsedDict->clear();
    // Callers may still hold the players: they stay, disposed, until the channel goes.
    for (auto& player : _audioPlayerPool) _retired.push_back(std::move(player));
    // The moves leave null pointers behind, which the other loops over the pool would dereference.
    _audioPlayerPool.clear();
    // With the pool empty, PickFreePlayer goes on to CreatePlayer, and this flag makes that return
    // null.
    _poolDropped = true;
}

}  // namespace GameKit::Audio
