/*
 * Turns an avatar id into a sprite path, falling back to the default avatar, and reads the
 * equipped id through the profile.
 */
#include "game/catalogue/avatar_data.h"

#include "game/catalogue/resource_name.h"

namespace Cadenzo {

std::optional<std::string> AvatarData::GetAvatarSprite(std::string_view avatarId) const {
    const CollectionConfig* avatar = GetAvatar(avatarId);
    // The default may itself be missing or lack a picture, hence the same test again below.
    if (!avatar || avatar->assetPath.empty()) avatar = GetAvatarDefault();
    if (!avatar || avatar->assetPath.empty()) return std::nullopt;
    return ResourceInFolder(AVATAR_PATH_RESOURCE, avatar->assetPath);
}

std::string AvatarData::GetAvatarEquipped() {
    const IPlayerProfileAccess* profile = PlayerProfileAccess::Get();
    return profile ? profile->EquippedAvatarId() : std::string();
}

}  // namespace Cadenzo
