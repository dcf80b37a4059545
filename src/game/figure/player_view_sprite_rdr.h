#pragma once

#include "engine/core/life.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/figure/player_view.h"

namespace Cadenzo {

/// A figure drawn as one sprite: it records the state it is given, and moves only by the animation driver's
/// tweens.
class PlayerViewSpriteRdr final : public PlayerView {
public:
    /// The sprite; set in the template.
    Engine::Handle<Engine::SpriteRenderer> _view;

    int GetStartLayerIndex() override;
    int GetStartSortingLayer() override { return _view ? _view->SortingLayer() : 0; }
    int GetStartSortingOrder() override { return _view ? _view->SortingOrder() : 2; }
    void SetViewToLayerIndex(int layerIndex) override;
    void SetViewToSortingLayer(int sortingLayer) override {
        if (auto* v = _view.Get()) v->SetSortingLayer(sortingLayer);
    }
    void SetViewToSortingOrder(int sortingOrder) override {
        if (auto* v = _view.Get()) v->SetSortingOrder(sortingOrder);
    }
    void FlipView(bool flip) override {
        if (auto* v = _view.Get()) v->SetFlipX(flip);
    }
    void PlayerAnimState(AnimViewState state, bool) override { _currentState = state; }
    AnimViewState GetCurrentState() const override { return _currentState; }

private:
    AnimViewState _currentState = AnimViewState::Idle;
};

}  // namespace Cadenzo
