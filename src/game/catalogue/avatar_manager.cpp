/*
 * Passes the table's rows on to the AvatarData singleton, which rebuilds its collection from them.
 */
#include "game/catalogue/avatar_manager.h"

#include "game/catalogue/avatar_data.h"

namespace Cadenzo {

void AvatarManager::Store(Engine::StableList<CollectionConfig> rows) {
    AvatarData::Instance().Initialize(std::move(rows));
}

}  // namespace Cadenzo
