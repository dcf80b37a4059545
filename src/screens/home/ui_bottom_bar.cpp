/*
 * Keeps the lit tab in step with the current menu type held by ContextUIFlow. A tap goes from
 * BottomMenuItem::OnClick through the callback set in DoInit to the context, and the context's
 * change event brings it back to SetCurrentMenuItemType, which switches the tabs. BeforeShow has
 * to run before AfterShow: it builds the tab lookup and lowers the panels that AfterShow slides
 * up.
 */
#include "screens/home/ui_bottom_bar.h"

#include "engine/animation/tween.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/navigation/context_ui_flow.h"
#include "game/navigation/game_ui_manager.h"
#include "game/player/user_data_profile.h"
#include "game/sound/game_sound.h"

namespace Cadenzo {

namespace {
UserDataProfile* Profile() { return UserDataProfile::IsInstanceNull() ? nullptr : &UserDataProfile::Instance(); }
std::shared_ptr<ContextUIFlow> RouterContext() {
    GameUIManager* router = GameUIManager::Instance();
    return router ? router->ContextUIFlow : nullptr;
}
}  // namespace

void BottomMenuItem::OnEnable() {
    SetLocked();
    if (UserDataProfile* profile = Profile()) profile->OnFeatureChanged.Add(this, &BottomMenuItem::OnFeatureChanged);
}

void BottomMenuItem::OnDisable() {
    if (UserDataProfile* profile = Profile()) profile->OnFeatureChanged.Remove(this, &BottomMenuItem::OnFeatureChanged);
}

void BottomMenuItem::SetLocked() {
    // A context set on the item wins over the router's. With neither, the tab shows as unlocked.
    const auto context = contextUIFlow ? contextUIFlow : RouterContext();
    const bool locked = context && context->IsMenuItemTypeLocked(menuItemType);
    if (visualStateLock) visualStateLock->SetState(locked ? "Locked" : "Unlocked");
}

void BottomMenuItem::DoOn() {
    if (visualState) visualState->SetState("On");
}

void BottomMenuItem::DoOff() {
    if (visualState) visualState->SetState("Off");
    SetLocked();
}

void BottomMenuItem::OnClick() {
    if (_onClick) _onClick(menuItemType);
    if (SoundFXGeneral* sfx = GameSound::GeneralSFX()) sfx->PlayHomeTabsClick();
}

std::shared_ptr<ContextUIFlow> UIBottomBar::Context() const { return contextUIFlow ? contextUIFlow : RouterContext(); }

void UIBottomBar::OnEnable() {
    // The context is remembered because Context() may give another one by the time of OnDisable,
    // and the handler must be removed from the one it was added to.
    _subscribed = Context();
    if (_subscribed) _subscribed->OnCurrentMenuItemTypeChanged.Add(this, &UIBottomBar::SetCurrentMenuItemType);
}

void UIBottomBar::OnDisable() {
    if (_subscribed) _subscribed->OnCurrentMenuItemTypeChanged.Remove(this, &UIBottomBar::SetCurrentMenuItemType);
    _subscribed.reset();
}

Engine::Task<> UIBottomBar::BeforeShow(Toolkit::UIView::ViewArgs, Engine::CancellationToken) {
    // Runs on the first show only, so later shows keep the chosen tab instead of returning to
    // Home. When two items share a type, the first one wins; the second is logged and gets no
    // click callback.
    if (!_bottomMenuItemDict) {
        _bottomMenuItemDict.emplace();
        for (auto& item : BottomMenuItems) {
            if (!item) continue;
            if (_bottomMenuItemDict->contains(item->MenuItemType())) {
                Engine::Log::Error("BottomMenuItemType {} already exists", Engine::EnumToString(item->MenuItemType()));
                continue;
            }
            _bottomMenuItemDict->emplace(item->MenuItemType(), item);
            _order.push_back(item->MenuItemType());
            item->DoInit([self = Engine::Handle<UIBottomBar>(this)](BottomMenuItemType type) {
                if (self) self->OnBottomMenuItemClick(type);
            });
        }
        if (auto context = Context()) context->SetCurrentMenuItemType(BottomMenuItemType::Home);
    }
    for (auto& item : BottomMenuItems)
        if (item && item->Panel()) Engine::RectOf(*item->Panel()).anchoredPosition.y = kHiddenOffset;
    return Engine::Task<>::Completed();
}

Engine::Task<> UIBottomBar::AfterShow(Toolkit::UIView::ViewArgs, Engine::CancellationToken token) {
    if (auto context = Context()) SetCurrentMenuItemType(context->CurrentMenuItemType());
    if (!_bottomMenuItemDict) co_return;
    for (BottomMenuItemType type : _order) {
        // The key is always present, as _order and the map are filled together.
        auto& item = _bottomMenuItemDict->at(type);
        if (item && item->Panel()) {
            Engine::GameObject& panel = *item->Panel();
            // The slide is not awaited, so the panels overlap: each takes 0.3 s and the next
            // starts 0.1 s later. With five tabs the last starts at about 0.4 s and ends at 0.7 s.
            Engine::Tweens::MoveAnchored(panel, {Engine::RectOf(panel).anchoredPosition.x, 0}, 0.3f);
        }
        co_await Engine::Delay(0.1, token);
    }
}

void UIBottomBar::SetCurrentMenuItemType(BottomMenuItemType type) {
    // Setting the type on the context can raise the event that calls this method again. The inner
    // call returns here, and the outer one updates the tabs.
    if (_isPerformSetMenu) return;
    _isPerformSetMenu = true;
    if (auto context = Context()) context->SetCurrentMenuItemType(type);
    if (_bottomMenuItemDict)
        for (auto& [itemType, item] : *_bottomMenuItemDict) {
            if (!item) continue;
            if (itemType == type)
                item->DoOn();
            else
                item->DoOff();
        }
    _isPerformSetMenu = false;
}

void UIBottomBar::OnBottomMenuItemClick(BottomMenuItemType type) {
    if (auto context = Context()) context->SetCurrentMenuItemType(type);
}

}  // namespace Cadenzo
