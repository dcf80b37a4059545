// Skin and avatar ownership, the rewarded videos watched towards them, and the equipped items.

#include "game/player/user_data_profile.h"

namespace Cadenzo {

// Scans from the front and returns the first match, or null. Being a template on the list type, it
// gives a const pointer for a const list, so the const getters share it.
template <class List>
auto* UserDataProfile::FindItem(List& items, std::string_view id) {
    // A typed null: a bare nullptr would clash with the item pointer when the return type is
    // deduced. The index inside decltype is never evaluated, so an empty list is fine.
    decltype(&items[0]) found = nullptr;
    for (auto& item : items)
        if (item.Id() == id) return &item;
    return found;
}

// The id is written right after the item is added; without it the next lookup would miss the
// record and add a second one.
template <class Item>
Item& UserDataProfile::FindOrAddItem(Engine::StableList<Item>& items, const std::string& id) {
    if (Item* item = FindItem(items, id)) return *item;
    Item& added = items.emplace_back();
    added.Id() = id;
    return added;
}

void UserDataProfile::EquipSkin(const std::string& skinId) {
    _equippedData.skinId = skinId;
    Save();
}

// The avatar id is kept in the general statistics, while the skin id sits in _equippedData.
// Listeners are told before the file is written.
void UserDataProfile::EquipAvatar(const std::string& avatarId) {
    _generalStatisticsData.SetAvatarId(*this, avatarId);
    OnAvatarEquippedChanged(avatarId);
    Save();
}

const SkinUserProgressData* UserDataProfile::GetSkinUserProgressData(std::string_view skinId) const {
    return FindItem(_skinUserProgressData, skinId);
}

// A skin with no record and one with a record that is still locked both give false.
bool UserDataProfile::IsSkinUnlocked(std::string_view skinId) const {
    const SkinUserProgressData* skin = GetSkinUserProgressData(skinId);
    return skin && skin->isUnlocked;
}

// Adds the record if the skin has none yet; the ad progress of an existing record is kept.
void UserDataProfile::UnlockSkin(const std::string& skinId) {
    FindOrAddItem(_skinUserProgressData, skinId).isUnlocked = true;
    Save();
}

// Returns the count after the increment. It doesn't save, so the new count is written by whichever
// save comes next.
int UserDataProfile::IncrementSkinAdProgress(const std::string& skinId) {
    return ++FindOrAddItem(_skinUserProgressData, skinId).adProgress;
}

int UserDataProfile::GetSkinAdProgress(std::string_view skinId) const {
    const SkinUserProgressData* skin = GetSkinUserProgressData(skinId);
    return skin ? skin->adProgress : 0;
}

const AvatarUserProgressData* UserDataProfile::GetAvatarUserProgressData(std::string_view avatarId) const {
    return FindItem(_avatarUserProgressData, avatarId);
}

bool UserDataProfile::IsAvatarUnlocked(std::string_view avatarId) const {
    const AvatarUserProgressData* avatar = GetAvatarUserProgressData(avatarId);
    return avatar && avatar->isUnlocked;
}

void UserDataProfile::UnlockAvatar(const std::string& avatarId) {
    FindOrAddItem(_avatarUserProgressData, avatarId).isUnlocked = true;
    Save();
}

// Works as IncrementSkinAdProgress does, on the avatar list, and likewise leaves the save to a
// later call.
int UserDataProfile::IncrementAvatarAdProgress(const std::string& avatarId) {
    return ++FindOrAddItem(_avatarUserProgressData, avatarId).adProgress;
}

int UserDataProfile::GetAvatarAdProgress(std::string_view avatarId) const {
    const AvatarUserProgressData* avatar = GetAvatarUserProgressData(avatarId);
    return avatar ? avatar->adProgress : 0;
}

}  // namespace Cadenzo
