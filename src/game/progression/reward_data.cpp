/*
 * Applies one reward to the player's profile, choosing the profile call by item type; without a
 * profile the reward is dropped silently.
 */
#include "game/progression/reward_data.h"

#include "game/catalogue/avatar_data.h"
#include "game/catalogue/player_profile_access.h"
#include "game/catalogue/skin_data.h"

namespace Cadenzo {

void RewardData::Claim() const {
    IPlayerProfileAccess* profile = PlayerProfileAccess::Get();
    if (!profile) return;
    switch (ItemType) {
        case GameItemType::COIN:
            profile->AddGold(Amount);
            break;
        case GameItemType::SKIPIT:
            profile->AddSkipit(Amount);
            break;
        case GameItemType::SKIN: {
            if (RewardId.empty()) break;
            const PlayerSkinConfig* skin = SkinData::Instance().GetSkin(RewardId);
            // The catalogue's own item id wins; a reward id that is not in the catalogue, or has
            // no item id there, is unlocked as written.
            profile->UnlockSkin(skin && !skin->itemID.empty() ? skin->itemID : RewardId);
            break;
        }
        case GameItemType::AVATAR: {
            if (RewardId.empty()) break;
            const CollectionConfig* avatar = AvatarData::Instance().GetAvatar(RewardId);
            profile->UnlockAvatar(avatar && !avatar->itemID.empty() ? avatar->itemID : RewardId);
            break;
        }
        // Listed by name without a default, so compilers that check enum switches can point out a
        // kind added later.
        case GameItemType::IAP:
        case GameItemType::THEME:
        case GameItemType::BANNER:
            break;
    }
}

}  // namespace Cadenzo
