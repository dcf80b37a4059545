/*
 * Shows a run's hearts as a row of icons that is kept and reused from run to run. Setup hands over
 * the icon builder, the row and the run lookup, and must come before Init, which prepares the
 * icons and subscribes to the run's meta data. From then on the heart count event switches the
 * icons, until the next Init or the destruction of the component ends the subscription.
 */
#include "game/board/hud/game_heart_group_ui.h"

#include "engine/scene/game_object.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/flow/game_meta.h"
#include "game/flow/song_session_context.h"

namespace Cadenzo {

void GameHeartGroupUI::Setup(HeartTemplate heartPrefab, Engine::VisualStateSwitcher& heartGroupVS, HudRun run) {
    _heartPrefab = std::move(heartPrefab);
    _heartGroupVS = &heartGroupVS;
    _run = std::move(run);
}

GameMeta* GameHeartGroupUI::Meta() const {
    SongSessionContext* run = _run ? _run() : nullptr;
    return run ? &run->GetGameMeta() : nullptr;
}

void GameHeartGroupUI::Init(int heartCount) {
    _heartCount = heartCount;
    // The run's meta data is replaced with every run: unsubscribe from the one followed so far, if it still is
    // the current one.
    if (_subscribed && _subscribed == Meta())
        _subscribed->OnHeartCountChanged.Remove(this, &GameHeartGroupUI::OnHeartCountChanged);
    _subscribed = nullptr;
    Engine::GameObject& row = _heartGroupVS ? _heartGroupVS->GetGameObject() : GetGameObject();
    if (heartCount <= 0) {
        row.SetActive(false);
        return;
    }
    if (_heartGroupVS) _heartGroupVS->SetState(heartCount == 1 ? "One" : "Many");
    if (GameMeta* meta = Meta()) {
        meta->OnHeartCountChanged.AddOnce(this, &GameHeartGroupUI::OnHeartCountChanged);
        _subscribed = meta;
    }
    row.SetActive(true);
    // Icons are built just for the shortfall and never removed: after a run with 3 hearts, a run
    // with 1 keeps the other two inactive. This list is refilled with the icons in use, so a count
    // change leaves the spare ones alone.
    _heartActive.clear();
    while (static_cast<int>(_hearts.size()) < heartCount && _heartPrefab) _hearts.emplace_back(&_heartPrefab(row));
    for (std::size_t i = 0; i < _hearts.size(); ++i) {
        Engine::VisualStateSwitcher* icon = _hearts[i].Get();
        if (!icon) continue;
        const bool used = static_cast<int>(i) < heartCount;
        icon->GetGameObject().SetActive(used);
        if (!used) continue;
        icon->SetState("On");
        _heartActive.push_back(_hearts[i]);
    }
}

// Hearts go out from the end of the row: with 3 icons and a count of 1, icon 0 is "On" and icons 1
// and 2 are "Off".
void GameHeartGroupUI::OnHeartCountChanged(int count) {
    if (count == _heartCount) return;
    for (std::size_t i = 0; i < _heartActive.size(); ++i)
        if (Engine::VisualStateSwitcher* icon = _heartActive[i].Get())
            icon->SetState(static_cast<int>(i) < count ? "On" : "Off");
}

void GameHeartGroupUI::OnDestroy() {
    if (_subscribed && _subscribed == Meta())
        _subscribed->OnHeartCountChanged.Remove(this, &GameHeartGroupUI::OnHeartCountChanged);
    _subscribed = nullptr;
}

}  // namespace Cadenzo
