#pragma once

#include "engine/core/fields.h"
#include "game/catalogue/item_collection.h"
#include "game/catalogue/player_skin_config.h"
#include "kit/assets/scriptable_singleton.h"

#include <optional>
#include <string>

namespace Cadenzo {

namespace Detail {
struct SkinTraits {
    static constexpr std::string_view Reward = "skin_unlock";
    static constexpr std::string_view BuyLog = "BuySkin";
    static bool IsRecordUnlocked(const IPlayerProfileAccess& p, std::string_view id) {
        return p.IsSkinRecordUnlocked(id);
    }
    static void Unlock(IPlayerProfileAccess& p, const std::string& id) { p.UnlockSkin(id); }
    static int IncrementAd(IPlayerProfileAccess& p, const std::string& id) { return p.IncrementSkinAdProgress(id); }
};
}  // namespace Detail

/// The skin collection: the asset's built-in rows until the skin table arrives.
class SkinData final : public GameKit::ScriptableSingleton<SkinData> {
public:
    static constexpr std::string_view AssetPath = "SkinData";
    static constexpr std::string_view PLAYER_VIEW_DEFAULT_PATH = "Players/Default";

    const PlayerSkinConfig* GetSkin(std::string_view skinId) const { return _skins.Get(skinId); }
    const PlayerSkinConfig* GetSkinDefault() const { return _skins.GetDefault(); }
    const Engine::StableList<PlayerSkinConfig>& GetAllSkins() const { return _skins.GetAll(); }
    const std::vector<const PlayerSkinConfig*>& GetAllSkinsCommerical() { return _skins.GetAllCommercial(); }
    const std::vector<const PlayerSkinConfig*>& GetAllSkinsUnlocked() { return _skins.GetAllUnlocked(); }
    bool IsSkinUnlocked(const PlayerSkinConfig& skin) const { return _skins.IsUnlocked(skin); }
    /// False for an id not in the table.
    bool IsSkinUnlocked(std::string_view skinId) const;
    void BuySkin(const std::string& skinId, std::function<void(bool)> onSuccess) {
        _skins.Buy(skinId, std::move(onSuccess));
    }
    void Initialize(Engine::StableList<PlayerSkinConfig> rows) { _skins.Initialize(std::move(rows)); }

    /// The resource path of the skin's gameplay figure ("Players/<skinAsset>"); the default figure when the id is
    /// unknown or empty and `fallbackToDefault`; nothing otherwise or when the name would leave its folder.
    std::optional<std::string> GetPlayerView(std::string_view skinId, bool fallbackToDefault) const;
    std::optional<std::string> GetPlayerViewDefault() const;
    /// The collection preview's resource path ("PlayerAssets/<skinAsset>").
    static std::optional<std::string> GetPreviewPath(const PlayerSkinConfig& skin);

    /// The built-in rows (asset data).
    Engine::StableList<PlayerSkinConfig> playerSkinConfigs;
    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("playerSkinConfigs", &SkinData::playerSkinConfigs));
    }

protected:
    void OnInstanceCreated() override { _skins.Initialize(playerSkinConfigs); }

private:
    ItemCollection<PlayerSkinConfig, Detail::SkinTraits> _skins;
};

}  // namespace Cadenzo
