#pragma once

#include "engine/audio/audio_clip.h"

#include <memory>
#include <string>

namespace Cadenzo {

/// A reference to a sound of the resource folder, such as "Sounds/popup_open". It loads on first use and keeps
/// the clip; a missing or broken file is logged once and gives none, which plays nothing.
class SoundClipRef final {
public:
    SoundClipRef() = default;
    SoundClipRef(std::string path) : _path(std::move(path)) {}
    const std::string& Path() const { return _path; }
    std::shared_ptr<const Engine::AudioClip> Load() const;

private:
    std::string _path;
    mutable std::shared_ptr<const Engine::AudioClip> _clip;
    mutable bool _tried = false;
};

}  // namespace Cadenzo
