/*
 * Plays one clip at a time on its own object and reports the end through a task. Play shows the
 * first pose, Advance moves the time on, and the task completes at the end of a clip that does not
 * loop or is cancelled by Stop.
 */
#include "engine/animation/clip_player.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

namespace Engine {

void ClipPlayer::AddClip(AnimationClip clip) {
    std::string name = clip.name;
    // _playing points into the map, so playback ends before the clip beneath it is overwritten.
    if (_playing && _playing->name == name) Stop();
    _clips.insert_or_assign(std::move(name), std::move(clip));
}

const AnimationClip* ClipPlayer::FindClip(const std::string& name) const {
    auto it = _clips.find(name);
    return it == _clips.end() ? nullptr : &it->second;
}

const std::string& ClipPlayer::Current() const {
    static const std::string none;
    return _playing ? _playing->name : none;
}

Task<> ClipPlayer::Play(const std::string& name) {
    const AnimationClip* clip = FindClip(name);
    if (!clip) {
        Log::Error("ClipPlayer {}: no clip named '{}'", GetGameObject().Name(), name);
        return Task<>::Completed();
    }
    // Cancels the task of an earlier Play before its source is replaced.
    Stop();
    _playing = clip;
    _time = 0;
    _done = std::make_unique<TaskSource<>>();
    clip->Sample(GetGameObject(), 0);
    return _done->GetTask();
}

bool ClipPlayer::Sample(const std::string& name, float time) {
    const AnimationClip* clip = FindClip(name);
    if (!clip) {
        Log::Error("ClipPlayer {}: no clip named '{}'", GetGameObject().Name(), name);
        return false;
    }
    Stop();
    clip->Sample(GetGameObject(), time);
    return true;
}

void ClipPlayer::Stop() {
    _playing = nullptr;
    // The source is moved out first, so code that reacts to the cancellation can call Play without
    // its new task being touched.
    if (auto done = std::move(_done)) done->TrySetCanceled();
}

void ClipPlayer::Update() {
    if (!manual) Advance(unscaled ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime());
}

void ClipPlayer::Advance(float seconds) {
    if (!_playing) return;
    _time += seconds;
    const AnimationClip* clip = _playing;
    const bool ended = !clip->loop && _time >= clip->Length();
    // An overshoot is clamped: a 1 s clip at 1.02 s shows its pose at 1 s.
    clip->Sample(GetGameObject(), ended ? clip->Length() : _time);
    // Sampling can switch objects on or off, and code run by that may stop or replace the clip, so
    // it is compared again.
    if (ended && _playing == clip) {
        _playing = nullptr;
        if (auto done = std::move(_done)) done->TrySetResult();
    }
}

}  // namespace Engine
