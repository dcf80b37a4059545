/*
 * Carries a pooled tile through one note: a reset when it receives the note, feedback at first
 * contact, and an end that marks the note completed. Install and SetParts must come before Init,
 * which scales the parts and finishes through Rerender. A one-touch tile goes through contact and
 * end in a single call, then plays its effect and switches off its collider until the next reset.
 */
#include "game/board/tile_base.h"

#include "engine/physics/collider_2d.h"
#include "engine/scene/game_object.h"
#include "game/board/game_haptic.h"
#include "game/board/head_block.h"
#include "game/board/swipe_block.h"
#include "game/board/theme_view_module.h"
#include "game/sound/game_sound.h"
#include "game/sound/sound_fx_in_game_config.h"

namespace Cadenzo {

void TileBase::Install(std::weak_ptr<RhythmTile::Core::RhythmCore> rhythmCore,
                       std::weak_ptr<ThemeViewModule> themeViewModule,
                       RhythmTile::Core::InterfaceReference<IResolutionScale> alignment,
                       RhythmTile::Core::InterfaceReference<IBoardGameLogic> gameCoreLogic) {
    _rhythmCore = std::move(rhythmCore);
    _themeViewModule = std::move(themeViewModule);
    _alignmentResolutionModule = std::move(alignment);
    _gameCoreLogic = std::move(gameCoreLogic);
}

// Keeps bare pointers, so the parts must live as long as the tile uses them; head and swipe may be
// null. The size is stored unscaled, so a reused tile is scaled afresh and not on top of its last
// scale.
void TileBase::SetParts(Engine::BoxCollider2D& collider, glm::vec2 colliderSize, HeadBlock* head, SwipeBlock* swipe) {
    _boxCollider = &collider;
    _boxColliderSize = colliderSize;
    _head = head;
    _swipe = swipe;
}

float TileBase::BlockScale() const {
    const IResolutionScale* alignment = _alignmentResolutionModule.Value();
    return alignment ? alignment->GetScaleFactor(ScaleType::BlockScale) : 1.f;
}

bool TileBase::IsSwipeBlockHited() const { return _swipe && _swipe->IsHited(); }

void TileBase::Init(std::shared_ptr<NoteData> note) {
    _noteData = std::move(note);
    _isRecordScore = false;
    _tileState = TileState::Inited;
    const float s = BlockScale();
    float colliderHeight = s * _boxColliderSize.y;
    if (_boxCollider) {
        // With a scale of 2 and the default size of 0.33 the collider is 0.66 high, its centre
        // 0.33 and the swipe marker 0.66 above the origin.
        _boxCollider->SetSize({s * _boxColliderSize.x, colliderHeight});
        // The collider grows upward from the tile's origin, which is where the note's time lies on the track.
        _boxCollider->SetOffset({_boxCollider->Offset().x, colliderHeight * 0.5f});
    }
    if (_head) {
        // Taken here and not in Rerender, so a rerendered tile keeps its place in the sorting
        // order.
        if (auto theme = ThemeView()) _head->SetOrderLayer(theme->GetNextOrderLayer());
        Engine::Transform& t = _head->GetTransform();
        const glm::vec3 p = t.LocalPosition();
        t.SetLocalPosition({p.x, s * _head->GetBounds().y * 0.5f, p.z});
    }
    if (_swipe) {
        Engine::Transform& t = _swipe->GetTransform();
        const glm::vec3 p = t.LocalPosition();
        t.SetLocalPosition({p.x, colliderHeight, p.z});
        _swipe->Init(_gameCoreLogic, *this);
    }
    Rerender();
}

void TileBase::SetState(TileState state) {
    if (state == _tileState) return;
    const TileState previous = _tileState;
    _tileState = state;
    // Sound and haptics answer only the step from Inited to Contacting, and need a note for its
    // flags.
    if (previous != TileState::Inited || state != TileState::Contacting || !_noteData) return;
    if (HasStageFlag())
        if (SoundFXInGameConfig* sfx = GameSound::InGameSFX()) sfx->PlayStageClear();
    if (IsStrong())
        GameHaptic::PlayTileStrongHaptic();
    else
        GameHaptic::PlayTileNormalHaptic();
}

void TileBase::EndTile(ContactAction action, PlayerController* player) {
    _tileState = TileState::Ended;
    if (_head) _head->GetGameObject().SetActive(false);
    if (_noteData && HasSwipeFlag() && _swipe) {
        // A swipe note ended by any other action counts as a missed swipe.
        if (action == ContactAction::Swipe)
            _swipe->PerformSwipeByParent();
        else
            _swipe->OnSwipeMiss(player);
    }
    if (_noteData) _noteData->SetNoteCompleted(true);
}

void TileBase::Rerender() {
    _tileState = TileState::Inited;
    // Undoes what ending switched off: TileSingle disables the collider, and the base EndTile
    // hides the head.
    if (_boxCollider) _boxCollider->SetEnabled(true);
    if (_head) {
        _head->GetGameObject().SetActive(true);
        _head->Init(*this);
    }
    if (_swipe) {
        _swipe->GetGameObject().SetActive(_noteData && HasSwipeFlag());
        _swipe->Init(*this);
    }
}

bool TileSingle::CallContactingPlayer(PlayerController* player, ContactAction action) {
    if (GetTileState() == TileState::Ended) return false;
    // Must precede EndTile, which sets Ended directly: after that the step that triggers the
    // feedback could no longer occur.
    SetState(TileState::Contacting);
    EndTile(action, player);
    return true;
}

void TileSingle::EndTile(ContactAction action, PlayerController* player) {
    TileBase::EndTile(action, player);
    if (auto theme = ThemeView(); theme && GetNoteData())
        if (TileVFX* vfx = theme->GetVFX(*GetNoteData())) {
            vfx->GetTransform().SetPosition(GetTransform().Position());
            vfx->Play(true);
        }
    if (TileCollider()) TileCollider()->SetEnabled(false);
}

}  // namespace Cadenzo
