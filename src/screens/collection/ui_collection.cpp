/*
 * Runs the collection screen: its tabs, and the skin and avatar grids behind them. A tab click
 * arrives at `UICollection::OnTabSelected`, which lights one tab and activates its content holder,
 * or shows a "coming soon" badge if the tab has none. A holder builds its items from the catalogue
 * when first activated and refreshes them on each activation. Selecting or buying an item comes
 * back to the holder, which marks it and equips it in the player's profile.
 */
#include "screens/collection/ui_collection.h"

#include "engine/animation/tween.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/catalogue/avatar_data.h"
#include "game/catalogue/player_skin_config.h"
#include "game/catalogue/skin_data.h"
#include "game/navigation/game_ui_manager.h"
#include "game/player/user_data_profile.h"
#include "screens/collection/ui_collection_item.h"

#include <algorithm>

namespace Cadenzo {

namespace {
UserDataProfile* Profile() { return UserDataProfile::IsInstanceNull() ? nullptr : &UserDataProfile::Instance(); }
}  // namespace

// Sets the look and the flag without calling `OnTabSelected`, so the view can use it from inside
// its own selection handler without starting another selection.
void UICollectionTab::SetOnWithoutNotify(bool isOn) {
    if (visualState) visualState->SetState(isOn ? "On" : "Off");
    _isOn = isOn;
}

// The object is switched on before its first build, so `OnInit` creates items under an active
// holder. The flag is set before the call, so even a nested activation cannot build the grid
// twice.
void UICollectionContentHolderBase::SetActive(bool active) {
    GetGameObject().SetActive(active);
    if (active && !_isInit) {
        _isInit = true;
        OnInit();
    }
}

void UICollectionContentHolderSkin::OnInit() {
    if (SkinData::IsInstanceNull() || !container) return;
    const auto& skins = SkinData::Instance().GetAllSkinsCommerical();
    for (const PlayerSkinConfig* skin : skins) {
        // The two builders return different item types; the cast gives both branches the common
        // base that a conditional expression needs.
        UICollectionItemSkin& item = skin->isSpine
                                         ? static_cast<UICollectionItemSkin&>(BuildCollectionSkinItemSpine(*container))
                                         : BuildCollectionSkinItemSprite(*container);
        // The item keeps this callback, so it holds a handle and does nothing once the holder is
        // gone.
        item.SetSkin(*skin, [self = Engine::Handle<UICollectionContentHolderSkin>(this)](const std::string& id) {
            if (self) self->OnSkinSelected(id);
        });
        _skinItems.emplace_back(&item);
    }
    // An empty list has nothing to equip.
    if (skins.empty()) return;
    UserDataProfile* profile = Profile();
    std::string equipped = profile ? profile->GetEquippedData().skinId.value_or("") : "";
    // An equipped id that this list does not contain would leave the grid with nothing marked, so
    // the first skin stands in for it.
    const bool listed = std::any_of(skins.begin(), skins.end(), [&](auto* s) { return s->itemID == equipped; });
    if (equipped.empty() || !listed) equipped = skins.front()->itemID;
    // This marks the item and also equips it, so a fallback to the first skin is passed to the
    // profile too.
    OnSkinSelected(equipped);
}

void UICollectionContentHolderSkin::SetActive(bool active) {
    // The base call comes first: on the first activation it fills `_skinItems`. The loop then
    // picks up unlocks and progress gained while the tab was hidden.
    UICollectionContentHolderBase::SetActive(active);
    if (active)
        for (auto& item : _skinItems)
            if (item) item->UpdateUI();
}

// Each live item is told whether it is the chosen one, so the previous choice goes off in the same
// pass. The profile is changed only if an item really carries `skinId`; an unknown id turns them
// all off and equips nothing.
void UICollectionContentHolderSkin::OnSkinSelected(const std::string& skinId) {
    for (auto& item : _skinItems) {
        if (!item) continue;
        const bool on = item->SkinId() == skinId;
        item->SetOnWithoutNotify(on);
        if (on)
            if (UserDataProfile* profile = Profile()) profile->EquipSkin(skinId);
    }
}

void UICollectionContentHolderAvatar::OnInit() {
    if (AvatarData::IsInstanceNull() || !container) return;
    const auto& avatars = AvatarData::Instance().GetAllAvatarsCommerical();
    if (avatars.empty()) return;
    std::string equipped = AvatarData::GetAvatarEquipped();
    const bool listed = std::any_of(avatars.begin(), avatars.end(), [&](auto* a) { return a->itemID == equipped; });
    // Same fallback as for skins, but here it only marks the item: the selection below does not
    // equip it.
    if (equipped.empty() || !listed) equipped = avatars.front()->itemID;
    for (const CollectionConfig* avatar : avatars) {
        UICollectionItemAvatar& item = BuildCollectionAvatarItem(*container);
        item.SetAvatar(*avatar);
        item.OnClickEvent.Add(this, &UICollectionContentHolderAvatar::OnItemClick);
        _items.emplace_back(&item);
    }
    if (UICollectionItemAvatar* item = GetItem(equipped)) {
        OnItemSelected(item);
        item->UpdateUI();
    }
}

void UICollectionContentHolderAvatar::SetActive(bool active) {
    UICollectionContentHolderBase::SetActive(active);
    if (active)
        for (auto& item : _items)
            if (item) item->UpdateUI();
}

// A linear search that passes over destroyed items; null when no item has this id.
UICollectionItemAvatar* UICollectionContentHolderAvatar::GetItem(const std::string& id) const {
    for (auto& item : _items)
        if (item && item->Id() == id) return item.Get();
    return nullptr;
}

void UICollectionContentHolderAvatar::OnItemSelected(UICollectionItemAvatar* item) {
    // Choosing the current item again changes nothing. Otherwise the old item goes off before the
    // handle moves on, so one item at most is marked; null clears the selection.
    if (_selectedItem.Get() == item) return;
    if (_selectedItem) {
        _selectedItem->SetOnWithoutNotify(false);
        _selectedItem->UpdateUI();
    }
    _selectedItem = Engine::Handle<UICollectionItemAvatar>(item);
    if (item) {
        item->SetOnWithoutNotify(true);
        item->UpdateUI();
    }
}

void UICollectionContentHolderAvatar::OnItemClick(const std::string& itemId) {
    if (AvatarData::IsInstanceNull()) return;
    const CollectionConfig* row = AvatarData::Instance().GetAvatar(itemId);
    if (!row) return;
    // The answer may come after the tab is gone, so the callback carries its own id and a handle.
    // The failure popup needs only the catalogue row and the router, and is therefore shown before
    // `self` is tested.
    AvatarData::Instance().BuyAvatar(
        itemId, [self = Engine::Handle<UICollectionContentHolderAvatar>(this), row, itemId](bool ok) {
            if (!ok) {
                if (GameUIManager* router = GameUIManager::Instance()) {
                    if (row->unlockType == UnlockType::COIN)
                        router->ShowMessagePopup("NOT ENOUGH RESOURCE",
                                                 "You don't have enough coins to unlock this avatar.", "OK", {});
                    else
                        router->ShowMessagePopup("TROUBLE CONNECTING", "No Ads Available, Please try again later.",
                                                 "OK", {});
                }
                return;
            }
            if (!self) return;
            UICollectionItemAvatar* item = self->GetItem(itemId);
            if (!item) return;
            // Success does not have to mean unlocked: if an avatar needs 3 ads and this was the
            // first, it stays locked and only its button is redrawn.
            if (AvatarData::Instance().IsAvatarUnlocked(*row)) {
                self->OnItemSelected(item);
                if (UserDataProfile* profile = Profile()) profile->EquipAvatar(itemId);
            }
            item->UpdateUI();
        });
}

int UICollection::GetTabIdFromArgsOrDefault(const Toolkit::UIView::ViewArgs& args, int defaultTabId) {
    // Only an `int` as the first argument picks a tab; without one the default is used.
    const int* boxed = args.TryGet<int>(0);
    return boxed ? *boxed : defaultTabId;
}

Engine::Task<> UICollection::Init(Toolkit::UIView::ViewArgs args, Engine::CancellationToken) {
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (!tabs[i].tab) continue;
        // A tab's id is its position in `tabs`, which is how `OnTabSelected` finds it again.
        tabs[i].tab->SetTabId(int(i));
        tabs[i].tab->OnTabSelected = [self = Engine::Handle<UICollection>(this)](int id) {
            if (self) self->OnTabSelected(id);
        };
    }
    OnTabSelected(GetTabIdFromArgsOrDefault(args, _initialTabId));
    return Engine::Task<>::Completed();
}

Engine::Task<> UICollection::BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken) {
    // Without an argument this selects `_initialTabId`, which follows the last tab opened, so the
    // screen returns to where the player left it. Going through the selection again also refreshes
    // the visible items.
    OnTabSelected(GetTabIdFromArgsOrDefault(args, _initialTabId));
    return Engine::Task<>::Completed();
}

void UICollection::OnTabSelected(int tabId) {
    // An id from the arguments can be out of range: with two tabs, 2 or -1 leaves the screen as it
    // is.
    if (tabId < 0 || tabId >= int(tabs.size())) return;
    UITabData& chosen = tabs[std::size_t(tabId)];
    // A tab without content only shows the badge. The lit tab, its content and `_initialTabId`
    // stay as they were.
    if (!chosen.contentHolder) {
        if (chosen.tab) {
            // The earlier badge's wait is cancelled so that it does not hide the new badge too
            // soon. A cancelled source stays cancelled, so the next wait needs a fresh one.
            _comingSoonTweenCts.Cancel();
            _comingSoonTweenCts = Engine::CancellationSource();
            ShowComingSoon(*chosen.tab, _comingSoonTweenCts.Token()).Forget();
        }
        return;
    }
    if (comingSoon) comingSoon->SetActive(false);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const bool on = int(i) == tabId;
        if (tabs[i].tab) tabs[i].tab->SetOnWithoutNotify(on);
        // The other holders are switched off in the same loop; only the chosen one can trigger its
        // first build here.
        if (tabs[i].contentHolder) tabs[i].contentHolder->SetActive(on);
    }
    _initialTabId = tabId;
}

Engine::Task<> UICollection::ShowComingSoon(UICollectionTab& tab, Engine::CancellationToken token) {
    if (!comingSoon) co_return;
    Engine::GameObject& badge = *comingSoon;
    // The position is copied unchanged, so the badge meets the pivot only while both are anchored
    // in matching frames.
    if (tab.pivot) Engine::RectOf(badge).anchoredPosition = Engine::RectOf(*tab.pivot).anchoredPosition;
    // Scaled to nothing before it is activated, so it does not flash at full size before the tween
    // begins.
    badge.GetTransform().SetLocalScale({0, 0, 1});
    badge.SetActive(true);
    Engine::Tweens::Scale(badge.GetTransform(), {1, 1, 1}, 0.3f)->SetEase(Engine::Ease::OutBack);
    // The 3 s include the 0.3 s of growing, which leaves about 2.7 s at full size.
    co_await Engine::Delay(3, token);
    if (comingSoon) comingSoon->SetActive(false);
}

}  // namespace Cadenzo
