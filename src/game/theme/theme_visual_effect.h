#pragma once

#include "engine/core/cancellation.h"
#include "engine/core/life.h"
#include "engine/core/task.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/theme/game_play_effect_module.h"
#include "game/theme/theme_spectrum_custom.h"

#include <functional>

namespace Cadenzo {

/// The board's light show: a particle effect per effect note, a burst at each stage tile, the spectrum bars from
/// the first stage on (single mode only), and the clear celebration at the end of a cleared song. It hears the
/// effect notes itself; the game's other events reach its public handlers through the board's wiring.
class ThemeVisualEffect final : public Engine::Component {
public:
    static constexpr const char* UP_KEY = "u";
    static constexpr const char* DOWN_KEY = "d";
    /// Seconds from the end of a cleared song to its celebration.
    static constexpr float kCelebrationDelay = 0.1f;

    Engine::Handle<Engine::GameObject> _spectrumEffect;
    Engine::Handle<ThemeSpectrumCustom> spectrumRight, spectrumLeft;
    Engine::Handle<Engine::ParticleSystem> _movingSquareUp, _movingSquareDown, _squareFlashSingle, _squareFlashLong,
        _flashLight, _flashLightChild1, _flashLightChild2, _cornerLightLeftDown, _cornerLightLeftUp,
        _cornerLightRightDown, _cornerLightRightUp, _moodChangeStage;
    Engine::Handle<Engine::GameObject> _allClearEffect, _perfectClearEffect;

    /// The song is played in duet mode.
    std::function<bool()> isDuet;
    /// Every note of the run was hit perfect-plus.
    std::function<bool()> isAllNotePerfectPlus;
    /// The game logic module's shutdown token, read when the song ends: its cancellation abandons a pending
    /// celebration.
    std::function<Engine::CancellationToken()> gameLogicShutdown;

    void OnContentLoaded(float tempo);
    void OnStageStatsChanged(int stage);
    /// A tile was hit; `isStage` when its note has the Stage flag.
    void OnTileHit(bool isStage);
    void OnNoteEffectHit(NoteEffectType type, const RhythmTile::ExternalModule::NoteData& note);
    void OnGameEnded(bool isGameStarted, bool isGameCleared);
    /// Plays the long square flash with a start lifetime between 0.5 and 0.8 s.
    void PlayTest();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Task<> Celebrate(Engine::CancellationToken token);
    static void Play(const Engine::Handle<Engine::ParticleSystem>& p);
    static void SetLifetimeBetween(Engine::ParticleSystem& p, float a, float b);
};

}  // namespace Cadenzo
