#pragma once

#include "engine/animation/tween.h"
#include "engine/core/cancellation.h"
#include "engine/core/life.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/component.h"
#include "game/board/resolution_layout.h"
#include "game/theme/game_play_effect_module.h"

#include <glm/glm.hpp>
#include <optional>

namespace Cadenzo {

/// Flashes the board's frame light on frame-light notes: full at once, held for the note's duration (at least
/// 0.05 s), then faded out over 0.3 s. A new note during a flash starts over. It lives on another object than
/// the light, which it shows and hides.
class ThemeAPFrameLightFX final : public Engine::Component {
public:
    static constexpr float FADE_IN_TIME = 0;
    static constexpr float SHOW_TIME = 0.05f;
    static constexpr float FADE_OUT_TIME = 0.3f;

    Engine::Handle<Engine::SpriteRenderer> _frameLightSprd;
    /// True for the light that answers lane 7 (the duet frame), false for lane 6.
    bool _isFrameLightDuet = false;
    /// The board frame's resizer, if it has one: the light follows its width.
    Engine::Handle<SpriteSizeByResolution> _spResolution;

    /// The board frame was resized to `newSize`: the light grows sideways by what the frame grew.
    void OnSizeChanged(glm::vec2 newSize);
    void OnNoteEffectHit(NoteEffectType type, const RhythmTile::ExternalModule::NoteData& note);
    /// Flashes for `showTime` seconds, then fades.
    void Flash(float showTime);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// Cancels what the light runs and gives the token of what it runs next.
    Engine::CancellationToken RestartCts();
    Engine::Task<> RunFlash(float showTime, Engine::CancellationToken token);
    Engine::Task<> WakeLight(Engine::CancellationToken token);
    /// The theme's light picture takes the place of the board's own: it shows unseen for a step as well, since a
    /// picture of another size draws through other generated code in a software GL driver, which would otherwise
    /// be made at the first flash, in the middle of the song.
    void OnThemeUILoaded();
    void SetAlpha(float alpha);
    void StopFade();

    glm::vec2 _originalSize{1, 1};
    std::optional<Engine::CancellationSource> _cts;
    bool _lightWoken = false;
    Engine::TweenPtr _tweenFade;
};

}  // namespace Cadenzo
