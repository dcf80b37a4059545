#pragma once

#include "engine/core/fields.h"
#include "game/catalogue/item_collection.h"
#include "game/catalogue/player_skin_config.h"
#include "kit/assets/scriptable_singleton.h"

#include <optional>
#include <string>

namespace Cadenzo {

namespace Detail {
struct AvatarTraits {
    static constexpr std::string_view Reward = "avatar_unlock";
    static constexpr std::string_view BuyLog = "BuyAvatar";
    static bool IsRecordUnlocked(const IPlayerProfileAccess& p, std::string_view id) {
        return p.IsAvatarRecordUnlocked(id);
    }
    static void Unlock(IPlayerProfileAccess& p, const std::string& id) { p.UnlockAvatar(id); }
    static int IncrementAd(IPlayerProfileAccess& p, const std::string& id) { return p.IncrementAvatarAdProgress(id); }
};
}  // namespace Detail

/// The avatar collection: the asset's built-in rows until the avatar table arrives.
class AvatarData final : public GameKit::ScriptableSingleton<AvatarData> {
public:
    static constexpr std::string_view AssetPath = "AvatarData";
    static constexpr std::string_view AVATAR_PATH_RESOURCE = "Avatars";

    const CollectionConfig* GetAvatar(std::string_view avatarId) const { return _avatars.Get(avatarId); }
    const CollectionConfig* GetAvatarDefault() const { return _avatars.GetDefault(); }
    const Engine::StableList<CollectionConfig>& GetAllAvatars() const { return _avatars.GetAll(); }
    const std::vector<const CollectionConfig*>& GetAllAvatarsCommerical() { return _avatars.GetAllCommercial(); }
    const std::vector<const CollectionConfig*>& GetAllAvatarsUnlocked() { return _avatars.GetAllUnlocked(); }
    bool IsAvatarUnlocked(const CollectionConfig& avatar) const { return _avatars.IsUnlocked(avatar); }
    void BuyAvatar(const std::string& avatarId, std::function<void(bool)> onSuccess) {
        _avatars.Buy(avatarId, std::move(onSuccess));
    }
    void Initialize(Engine::StableList<CollectionConfig> rows) { _avatars.Initialize(std::move(rows)); }

    /// The sprite resource path of the avatar ("Avatars/<assetPath>"), of the default avatar when the id is unknown
    /// or has no picture; nothing when there is none or the name would leave its folder.
    std::optional<std::string> GetAvatarSprite(std::string_view avatarId) const;
    /// The equipped avatar id from the profile; empty without one.
    static std::string GetAvatarEquipped();
    std::optional<std::string> GetAvatarSpriteEquipped() const { return GetAvatarSprite(GetAvatarEquipped()); }

    Engine::StableList<CollectionConfig> avatarConfigs;
    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("avatarConfigs", &AvatarData::avatarConfigs));
    }

protected:
    void OnInstanceCreated() override { _avatars.Initialize(avatarConfigs); }

private:
    ItemCollection<CollectionConfig, Detail::AvatarTraits> _avatars;
};

}  // namespace Cadenzo
