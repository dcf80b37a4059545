#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {

/// Plays named clips on its object and the objects below it, on game time, or on real time when `unscaled`;
/// or shows a clip at a chosen time by hand.
class ClipPlayer final : public Component {
public:
    /// Plays on real time (through pauses); false by default.
    bool unscaled = false;
    /// The owner steps the clip with Advance instead of the frame loop; false by default.
    bool manual = false;

    void AddClip(AnimationClip clip);
    const AnimationClip* FindClip(const std::string& name) const;

    /// Plays a clip from its start; the task succeeds at its end (never for a looping clip) and is cancelled when
    /// another clip starts or Stop is called. An unknown name is logged and answers a completed task.
    Task<> Play(const std::string& name);
    /// Shows a clip at `time` seconds and stops playback. Returns false for an unknown name.
    bool Sample(const std::string& name, float time);
    void Stop();
    /// Moves the playing clip on by `seconds` (a view transition passes the real frame time).
    void Advance(float seconds);

    bool IsPlaying() const { return _playing != nullptr; }
    const std::string& Current() const;
    /// Seconds into the current clip.
    float Time() const { return _time; }

protected:
    void Update() override;

private:
    std::map<std::string, AnimationClip> _clips;
    const AnimationClip* _playing = nullptr;
    float _time = 0;
    std::unique_ptr<TaskSource<>> _done;
};

}  // namespace Engine
