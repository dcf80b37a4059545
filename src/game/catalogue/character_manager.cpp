#include "game/catalogue/character_manager.h"

#include "game/catalogue/avatar_data.h"
#include "game/catalogue/skin_data.h"

namespace Cadenzo {

void CharacterManager::Store(Engine::StableList<PlayerSkinConfig> rows) {
    _playerSkinConfigs = rows;
    SkinData::Instance().Initialize(std::move(rows));
}

void AvatarManager::Store(Engine::StableList<CollectionConfig> rows) {
    AvatarData::Instance().Initialize(std::move(rows));
}

}  // namespace Cadenzo
