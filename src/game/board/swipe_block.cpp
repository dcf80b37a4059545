/*
 * Runs a swipe marker from its reset to its hiding. A figure entering the trigger is remembered,
 * and a swipe by that same figure hits the marker, which plays effects, tells listeners and hides
 * it. A miss instead shows the missed look, waits in LateUpdate until the figure has passed, then
 * fades and hides. The remembered figure and the hit, ended and tracking flags decide which path
 * is still open, and a new Init clears them.
 */
#include "game/board/swipe_block.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/board/player_controller.h"
#include "game/board/theme_view_module.h"
#include "game/config/firebase_config.h"
#include "game/sound/game_sound.h"
#include "game/sound/sound_fx_in_game_config.h"
#include "rhythm/module/game_state_control_module.h"

#include <algorithm>

namespace Cadenzo {

using RhythmTile::Module::GameState;

void SwipeBlock::SetParts(Engine::Transform& arrow, Engine::GameObject& normalLook, Engine::SpriteRenderer& missLook,
                          Engine::BoxCollider2D& trigger) {
    _swipeTransform = &arrow;
    _swipeNormalGO = &normalLook;
    _swipeMissGO = &missLook;
    _boxCollider = &trigger;
}

void SwipeBlock::Init(RhythmTile::Core::InterfaceReference<IBoardGameLogic> gameCoreLogic, TileBase& tile) {
    // Stored first, because the other Init subscribes to it.
    _gameCoreLogic = std::move(gameCoreLogic);
    Init(tile);
}

void SwipeBlock::Init(TileBase& tile) {
    ChildTile::Init(tile);
    ResetMarker();
    Subscribe();
}

void SwipeBlock::ResetMarker() {
    _player.Reset();
    _isHited = _isEnded = _needTrackEnd = false;
    if (_swipeMissGO) _swipeMissGO->GetGameObject().SetActive(false);
    if (_swipeNormalGO) _swipeNormalGO->SetActive(true);
    // A fade left from the previous use is cancelled, as its last step would hide the marker in
    // its new one.
    if (_ctsHide) {
        _ctsHide->Cancel();
        _ctsHide.reset();
    }
}

void SwipeBlock::Subscribe() {
    // Also run from OnEnable: a marker hidden with its tile (the revive offer) must hear swipes again when shown.
    IBoardGameLogic* logic = _gameCoreLogic.Value();
    if (!logic || !IsActiveAndEnabled()) return;
    // Init and OnEnable can both lead here, and without this a second set of listeners would be
    // added.
    Unsubscribe();
    // Kept apart from _gameCoreLogic, which Init may replace, so that the listeners are removed
    // from the logic they were added to.
    _subscribedLogic = _gameCoreLogic;
    _swipeConnection = logic->SwipePerformed().Add([this](PlayerController& p) { OnSwipePerformed(p); }, this);
    if (auto* state = logic->GameStateControl())
        _stateConnection = state->OnGameStateChanged.Add([this](GameState s) { OnGameStateChanged(s); }, this);
}

void SwipeBlock::Unsubscribe() {
    if (IBoardGameLogic* logic = _subscribedLogic.Value()) {
        if (_swipeConnection) logic->SwipePerformed().Remove(_swipeConnection);
        if (auto* state = logic->GameStateControl(); state && _stateConnection)
            state->OnGameStateChanged.Remove(_stateConnection);
    }
    // Zeroed connections and an empty reference make a repeated call harmless.
    _swipeConnection = _stateConnection = 0;
    _subscribedLogic.Reset();
}

// A marker shown again needs its figure to enter the trigger anew. The hit and ended flags stay
// until the next reset.
void SwipeBlock::OnDisable() {
    Unsubscribe();
    _player.Reset();
    _needTrackEnd = false;
}

void SwipeBlock::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!other.GetGameObject().CompareTag("Player")) return;
    IBoardGameLogic* logic = _gameCoreLogic.Value();
    // The first figure to enter keeps the marker; others are ignored while it is held.
    if (!logic || !logic->IsPlaying() || _isEnded || _player) return;
    if (auto* player = other.GetGameObject().GetComponentInParent<PlayerController>()) _player = player;
}

void SwipeBlock::OnSwipePerformed(PlayerController& player) {
    if (!_isHited && _player && _player.Get() == &player) OnHitPlayer();
}

void SwipeBlock::OnGameStateChanged(GameState state) {
    const TileBase* tile = TileView();
    // A finished tile's marker does not linger when play stops; one whose tile has not ended stays
    // as it is.
    if (state != GameState::Playing && tile && tile->GetTileState() == TileState::Ended) Hide();
}

glm::vec3 SwipeBlock::GetRenderPosition() const {
    return _swipeTransform ? _swipeTransform->Position() : GetTransform().Position();
}

void SwipeBlock::OnHitPlayer() {
    if (_isHited) return;
    // Set before effects and listeners run, so a call coming back from them cannot hit twice.
    _isHited = true;
    auto theme = TileView() ? TileView()->ThemeView() : nullptr;
    const glm::vec3 at = GetTransform().Position();
    // A hit counts without a theme or effect, but the sound is played only together with the
    // effect.
    if (TileVFX* vfx = theme ? theme->GetVFXSwipe() : nullptr) {
        vfx->GetTransform().SetPosition(at);
        vfx->Play(true);
        if (SoundFXInGameConfig* sfx = GameSound::InGameSFX()) sfx->PlaySwipeSmooth();
    }
    const FirebaseConfig* config = FirebaseConfig::Instance();
    if (theme && config && config->Data().UIV2Setup.activateNewSmoothUI)
        if (TileVFX* smooth = theme->GetSwipeSmoothVFX()) {
            smooth->GetTransform().SetPosition(at + glm::vec3(0, SMOOTH_OFFSET, 0));
            smooth->Play(true);
        }
    // Raised before hiding, because OnDisable forgets the figure that listeners are to receive.
    OnSwipeBlockHit.Invoke(_player.Get());
    Hide();
}

void SwipeBlock::OnSwipeMiss(PlayerController* player) {
    if (_isHited) return;
    // A null figure gives LateUpdate nothing to compare with, so no fade starts from it.
    _player = player;
    if (_swipeNormalGO) _swipeNormalGO->SetActive(false);
    if (_swipeMissGO) {
        _swipeMissGO->GetGameObject().SetActive(true);
        _swipeMissGO->SetColor(Engine::Color::White());
    }
    _needTrackEnd = true;
}

void SwipeBlock::LateUpdate() {
    if (!_needTrackEnd || _isEnded || !_player) return;
    // With the marker at y 3, a figure whose bottom is at 2.9 or exactly 3 keeps it waiting, and
    // 3.1 starts the fade.
    if (_player->BottomBoundPosition().y <= GetTransform().Position().y) return;
    if (_ctsHide) _ctsHide->Cancel();
    _ctsHide.emplace();
    FadeHide(_ctsHide->Token()).Forget();
    _needTrackEnd = false;
}

Engine::Task<> SwipeBlock::FadeHide(Engine::CancellationToken token) {
    // Closes the marker to new figures in the trigger and to another fade from LateUpdate.
    _isEnded = true;
    if (_swipeNormalGO) _swipeNormalGO->SetActive(false);
    if (_swipeMissGO) {
        _swipeMissGO->GetGameObject().SetActive(true);
        _swipeMissGO->SetColor(Engine::Color::White());
    }
    float elapsed = 0;
    while (elapsed < 0.5f) {
        // Alpha is 0.5 after 0.25 seconds and 0 at 0.5. The factor 2 in the fade belongs to that
        // half second, so both must change together.
        elapsed += Engine::Time::DeltaTime();
        if (_swipeMissGO)
            _swipeMissGO->SetColor(Engine::Color::White().WithAlpha(1 - std::clamp(2 * elapsed, 0.f, 1.f)));
        co_await Engine::NextFrame(token);
    }
    Hide();
}

void SwipeBlock::Hide() { GetGameObject().SetActive(false); }

}  // namespace Cadenzo
