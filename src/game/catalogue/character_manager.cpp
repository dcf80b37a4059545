/*
 * Keeps one copy of the downloaded rows and hands the other to the SkinData collection.
 */
#include "game/catalogue/character_manager.h"

#include "game/catalogue/skin_data.h"

namespace Cadenzo {

void CharacterManager::Store(Engine::StableList<PlayerSkinConfig> rows) {
    _playerSkinConfigs = rows;
    SkinData::Instance().Initialize(std::move(rows));
}

}  // namespace Cadenzo
