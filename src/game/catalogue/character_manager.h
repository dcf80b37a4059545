#pragma once

#include "game/catalogue/collection_table_service.h"
#include "game/catalogue/player_skin_config.h"

namespace Cadenzo {

/// Start-up service that fills the skin collection from the skin table.
class CharacterManager final : public CollectionTableService<PlayerSkinConfig> {
public:
    /// The last rows downloaded.
    const Engine::StableList<PlayerSkinConfig>& PlayerSkinConfigs() const { return _playerSkinConfigs; }

protected:
    std::string Url(const FirebaseConfigData& config) const override { return config.CharacterUrl; }
    bool GMData::* DebugSwitch() const override { return &GMData::isUseCharacterDebug; }
    void Store(Engine::StableList<PlayerSkinConfig> rows) override;

private:
    Engine::StableList<PlayerSkinConfig> _playerSkinConfigs;
};
}  // namespace Cadenzo
