#pragma once

#include "game/catalogue/collection_table_service.h"
#include "game/catalogue/player_skin_config.h"

namespace Cadenzo {

/// Start-up service that fills the avatar collection from the avatar table.
class AvatarManager final : public CollectionTableService<CollectionConfig> {
protected:
    std::string Url(const FirebaseConfigData& config) const override { return config.AvatarUrl; }
    bool GMData::* DebugSwitch() const override { return &GMData::isUseAvatarListDebug; }
    void Store(Engine::StableList<CollectionConfig> rows) override;
};

}  // namespace Cadenzo
