/*
 * Owns the list of channels with the master volume and mute, and routes the static calls to the
 * one live master. Awake claims the instance slot and runs Init, which adds the built-in channels
 * through the same AddChannel that outside callers use. Static operations reach the master through
 * Checked, which throws until Init has begun. Master values are stored first and then pushed
 * through the channels to their players.
 */
#include "kit/audio/audio_master.h"

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"

#include <stdexcept>

namespace GameKit::Audio {

namespace {
// A function-local static is constructed on the first call, so the slot does not depend on the
// construction order of other statics.
Engine::Handle<AudioMaster>& InstanceSlot() {
    static Engine::Handle<AudioMaster> instance;
    return instance;
}
}  // namespace

AudioMaster::AudioMaster()
    : _musicChannel(std::make_shared<AudioChannel>(std::string(CHANNEL_MUSIC), nullptr, kMusicPoolSize)),
      _sfxChannel(std::make_shared<AudioChannel>(std::string(CHANNEL_SFX), nullptr, kSfxPoolSize)) {}

AudioMaster::~AudioMaster() = default;

AudioMaster* AudioMaster::Instance() {
    AudioMaster* master = InstanceSlot().Get();
    return master && !master->IsDestroyed() ? master : nullptr;
}

void AudioMaster::Awake() {
    if (AudioMaster* live = Instance(); live && live != this) {
        Engine::Destroy(&GetGameObject());
        return;
    }
    // The slot has to be filled before Init, because AddChannel finds its master through Checked
    // and Instance.
    InstanceSlot() = Engine::Handle<AudioMaster>(*this);
    Init();
}

void AudioMaster::Init() {
    if (_initialized) return;
    _audioChannelsDict.clear();
    // Set before the channels are added, since Checked throws while it is false.
    _initialized = true;
    // The groups are set before AddChannel makes the players, so each new source is routed as it
    // is made. A channel that already has a group keeps it.
    if (auto* system = Engine::AudioSystem::Current()) {
        for (auto* channel : {_musicChannel.get(), _sfxChannel.get()})
            if (!channel->AudioMixerGroup()) channel->SetAudioMixerGroup(&system->Group(channel->ChannelId()));
    }
    // Init runs on Instance only (from the creation step), so AddChannel's master is this one.
    AddChannel(_musicChannel);
    AddChannel(_sfxChannel);
    // The call copies the shared pointer, so _audioChannels keeps its entries. A further channel
    // that repeats an id already added is logged and left out, and the loop goes on.
    for (auto& channel : _audioChannels) AddChannel(channel);
}

AudioMaster& AudioMaster::Checked() {
    AudioMaster* master = Instance();
    if (!master || !master->_initialized) throw std::runtime_error("AudioMaster is not initialized");
    return *master;
}

void AudioMaster::ThrowExceptionIfNotInitialized() { Checked(); }

AudioChannel* AudioMaster::FindChannel(std::string_view channelId) const {
    for (auto& channel : _audioChannelsDict)
        if (channel->ChannelId() == channelId) return channel.get();
    return nullptr;
}

void AudioMaster::SetMasterVolume(float volume) {
    // Stored before the loop, because the players read the value back through their channel.
    _masterVolume = volume;
    for (auto& channel : _audioChannelsDict) channel->UpdateVolume();
}

void AudioMaster::SetMasterMute(bool mute) {
    _masterMute = mute;
    for (auto& channel : _audioChannelsDict) channel->UpdateMute();
}

float AudioMaster::MasterVolume() { return Checked()._masterVolume; }
void AudioMaster::MasterVolume(float volume) { Checked().SetMasterVolume(volume); }
bool AudioMaster::MasterMute() { return Checked()._masterMute; }
void AudioMaster::MasterMute(bool mute) { Checked().SetMasterMute(mute); }

AudioChannel* AudioMaster::GetChannel(std::string_view channelId) {
    AudioChannel* channel = Checked().FindChannel(channelId);
    if (!channel) Engine::Log::Error("Audio channel " + std::string(channelId) + " not found");
    return channel;
}

bool AudioMaster::AddChannel(std::shared_ptr<AudioChannel> audioChannel) {
    AudioMaster& master = Checked();
    if (!audioChannel || audioChannel->ChannelId().empty()) {
        Engine::Log::Error("Audio channel id is empty, skip add channel");
        return false;
    }
    if (master.FindChannel(audioChannel->ChannelId())) {
        Engine::Log::Error("Audio channel " + audioChannel->ChannelId() + " already exists");
        return false;
    }
    // The reference is taken before the move empties the pointer; the list then keeps the channel
    // alive.
    AudioChannel& channel = *audioChannel;
    master._audioChannelsDict.push_back(std::move(audioChannel));
    channel.Init(master);
    return true;
}

// Source ids are unique in the process, so at most one channel holds the id and the first match is
// enough.
AudioPlayer* AudioMaster::GetAudioPlayerById(int playbackId) {
    for (auto& channel : Checked()._audioChannelsDict)
        if (AudioPlayer* player = channel->GetAudioPlayerById(playbackId)) return player;
    return nullptr;
}

void AudioMaster::StopAll(StopAllType stopAllType) {
    for (auto& channel : Checked()._audioChannelsDict) channel->StopAll(stopAllType);
}

void AudioMaster::UnregisterPlayer(AudioPlayer* audioPlayer) {
    if (!audioPlayer) return;
    // A player that is not reserved passes 0, which no channel's map holds because ids start at 1,
    // so nothing is released.
    UnregisterPlayer(audioPlayer->PlaybackId());
}

void AudioMaster::UnregisterPlayer(int playerId) {
    for (auto& channel : Checked()._audioChannelsDict) channel->UnregisterAudioPlayer(playerId);
}

}  // namespace GameKit::Audio
