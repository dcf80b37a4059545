/*
 * Applies the music switch and the latency estimate to a gameplay scene's audio each time the
 * component is enabled.
 */
#include "game/sound/gp_audio_setting.h"

#include "engine/audio/audio_source.h"
#include "game/player/player_settings.h"
#include "game/sound/audio_latency_estimator.h"
#include "rhythm/module/audio_rhythm_module.h"

namespace Cadenzo {

void GPAudioSetting::OnEnable() {
    if (Engine::AudioSource* source = _audioSource.Get()) {
        const IPlayerSettings* settings = IPlayerSettings::Current();
        // Without settings the source is unmuted.
        source->SetMute(settings && !settings->IsMusicEnabled());
    }
    // Copied once; a later estimate needs another enable.
    if (_audioRhythmModule) _audioRhythmModule->SetOffsetAudio(AudioLatencyEstimator::GetEstimatedLatencySeconds());
}

}  // namespace Cadenzo
