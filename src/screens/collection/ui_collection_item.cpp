/*
 * Handles single grid items: what they show, which button they offer and what a purchase leads to.
 * An item keeps a pointer to its catalogue row, and `UpdateUI` combines that row with the unlock
 * state and ad progress and hands the result to the button group. A skin item does not select
 * itself: it calls back to its holder, which answers through `SetOnWithoutNotify`. A finished
 * purchase either continues into that selection or just redraws the button.
 */
#include "screens/collection/ui_collection_item.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/catalogue/avatar_data.h"
#include "game/catalogue/player_skin_config.h"
#include "game/catalogue/skin_data.h"
#include "game/navigation/game_ui_manager.h"
#include "game/player/user_data_profile.h"
#include "game/style/sprites.h"
#include "kit/skeleton_viewer/spine_graphic_viewer.h"
#include "screens/collection/skin_preview.h"

#include <algorithm>

namespace Cadenzo {

namespace {
UserDataProfile* Profile() { return UserDataProfile::IsInstanceNull() ? nullptr : &UserDataProfile::Instance(); }

// `coinText` is used for coin prices only; each other unlock type gets the message about ads.
void ShowBuyFailure(UnlockType type, const char* coinText) {
    GameUIManager* router = GameUIManager::Instance();
    if (!router) return;
    if (type == UnlockType::COIN)
        router->ShowMessagePopup("NOT ENOUGH RESOURCE", coinText, "OK", {});
    else
        router->ShowMessagePopup("TROUBLE CONNECTING", "No Ads Available, Please try again later.", "OK", {});
}
}  // namespace

// Being unlocked outranks the price. A locked item shows its ad count, such as "1/3" for one of
// three ads watched, or else a coin price; every type other than `AD` ends in that last branch.
void UICollectionItemSkinButtonGroup::SetSelect(const UnlockDataUIProgress& data, bool isOn) {
    if (!vsControlSelect) return;
    if (data.isUnlocked) {
        vsControlSelect->SetState(isOn ? "Selected" : "Select");
    } else if (data.unlockType == UnlockType::AD) {
        if (textAdButtonText)
            textAdButtonText->SetText(std::to_string(data.progress) + "/" + std::to_string(data.unlockValue));
        vsControlSelect->SetState("Ad");
    } else {
        if (textCoinButtonText) textCoinButtonText->SetText(std::to_string(data.unlockValue));
        vsControlSelect->SetState("Coin");
    }
}

void UICollectionItemSkin::SetSkin(const PlayerSkinConfig& skin, std::function<void(const std::string&)> onSelected) {
    // Only the address is kept, so the row must outlive the item.
    _skin = &skin;
    _onSelected = std::move(onSelected);
    if (nameText) nameText->SetText(skin.itemName);
}

// An item without its picture or figure is hidden whole, so the grid has no blank cell, and the
// log names the asset.
void UICollectionItemSkin::ShowItem(bool found) {
    if (!found) Engine::Log::Error("Skin asset not found: {}", _skin ? _skin->skinAsset : std::string());
    GetGameObject().SetActive(found);
}

void UICollectionItemSkinSprite::SetSkin(const PlayerSkinConfig& skin,
                                         std::function<void(const std::string&)> onSelected) {
    // The base call comes first because `ShowItem` takes the asset name for its log from `_skin`.
    UICollectionItemSkin::SetSkin(skin, std::move(onSelected));
    const Style::UiSprite* preview = SkinPreview(skin);
    if (preview && _skinImage) {
        Style::Apply(*_skinImage, *preview);
        _skinImage->preserveAspect = true;
    }
    // Depends on the picture being found, not on `_skinImage` being set.
    ShowItem(preview != nullptr);
}

void UICollectionItemSkinSpine::SetSkin(const PlayerSkinConfig& skin,
                                        std::function<void(const std::string&)> onSelected) {
    UICollectionItemSkin::SetSkin(skin, std::move(onSelected));
    // `_idleLoopRunning` lives in the item, so giving it another skin does not start a second
    // loop. A missing viewer counts as not found and hides the item as well.
    ShowItem(ShowSkinFigure(_skinSpineGraphic, skin, _idleLoopRunning));
}

const std::string& UICollectionItemSkin::SkinId() const {
    // The function returns a reference, so the answer for an item without a skin needs a string
    // that outlives the call.
    static const std::string none;
    return _skin ? _skin->itemID : none;
}

void UICollectionItemSkin::UpdateUI() {
    if (!_skin || SkinData::IsInstanceNull()) return;
    const UserDataProfile* profile = Profile();
    // Without a profile the ad progress reads as 0.
    const UnlockDataUIProgress data{SkinData::Instance().IsSkinUnlocked(*_skin), _skin->unlockType, _skin->unlockValue,
                                    profile ? profile->GetSkinAdProgress(_skin->itemID) : 0};
    if (btnGroup) btnGroup->SetSelect(data, _isOn);
}

void UICollectionItemSkin::SetOnWithoutNotify(bool isOn) {
    if (visualState) visualState->SetState(isOn ? "On" : "Off");
    // The flag is set before the refresh because the button group chooses between "Selected" and
    // "Select" from it.
    _isOn = isOn;
    UpdateUI();
}

void UICollectionItemSkin::SelectSkin() {
    // An item already on does not ask again, so the holder does not equip the same skin twice.
    if (_isOn || !_onSelected) return;
    _onSelected(SkinId());
}

void UICollectionItemSkin::OnBuySkinClick() {
    if (!_skin || SkinData::IsInstanceNull()) return;
    // Remembered to recognise a late answer: it is compared with the item's current skin, and it
    // still supplies the unlock type for the failure popup when the item is gone.
    const PlayerSkinConfig* skin = _skin;
    SkinData::Instance().BuySkin(skin->itemID, [self = Engine::Handle<UICollectionItemSkin>(this), skin](bool ok) {
        if (!ok) {
            ShowBuyFailure(skin->unlockType, "You don't have enough coins to unlock this skin.");
            return;
        }
        // The item may show another skin or be gone by the time a video answers.
        if (!self || self->_skin != skin) return;
        // An answer of ok may be just one ad out of several; the skin is selected only once it is
        // unlocked, and until then the button shows the new count.
        if (SkinData::Instance().IsSkinUnlocked(*skin))
            self->SelectSkin();
        else
            self->UpdateUI();
    });
}

void UICollectionItemAvatar::SetAvatar(const CollectionConfig& avatar) {
    _avatar = &avatar;
    // The id is copied because `UpdateUI` looks up the picture by `_id`, not through the row.
    _id = avatar.itemID;
    UpdateUI();
}

UnlockDataUIProgress UICollectionItemAvatar::GetUnlockDataUIProgress() const {
    // With no avatar or no catalogue the result is a default value, which the button group still
    // accepts.
    if (!_avatar || AvatarData::IsInstanceNull()) return {};
    const UserDataProfile* profile = Profile();
    return {AvatarData::Instance().IsAvatarUnlocked(*_avatar), _avatar->unlockType, _avatar->unlockValue,
            profile ? profile->GetAvatarAdProgress(_avatar->itemID) : 0};
}

void UICollectionItemAvatar::UpdateUI() {
    if (visualSelected) visualSelected->SetState(_isOn ? "On" : "Off");
    if (btnGroup) btnGroup->SetSelect(GetUnlockDataUIProgress(), _isOn);
    // The picture is looked up on each refresh; when the catalogue gives no path, the image keeps
    // what it shows.
    if (avatarImage && !AvatarData::IsInstanceNull())
        if (auto path = AvatarData::Instance().GetAvatarSprite(_id)) Style::Apply(*avatarImage, Style::Picture(*path));
}

}  // namespace Cadenzo
