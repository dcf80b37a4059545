/*
 * Resolves a resource path to a decoded clip at most once per reference, remembering a failure as
 * well as a success.
 */
#include "game/sound/sound_clip_ref.h"

#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace Cadenzo {

std::shared_ptr<const Engine::AudioClip> SoundClipRef::Load() const {
    if (_tried || _path.empty()) return _clip;
    // Set before the search, so that a failed lookup or read is not repeated and logged again.
    _tried = true;
    auto file = Engine::Resources::Find(_path, {".wav", ".mp3", ".ogg"});
    if (!file) {
        Engine::Log::Warning("Sound not found: {}", _path);
        return nullptr;
    }
    try {
        _clip = Engine::AudioClip::LoadFile(file->string());
    } catch (const Engine::AudioError& e) {
        Engine::Log::Warning("Sound {} cannot be read: {}", _path, e.what());
    }
    return _clip;
}

}  // namespace Cadenzo
