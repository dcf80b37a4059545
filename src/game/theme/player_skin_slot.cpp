/*
 * Fills the view template from the catalogue by item ID before waiting out the frame.
 */
#include "game/theme/player_skin_slot.h"

namespace Cadenzo {

Engine::Task<> PlayerSkinSlot::LoadPlayerSkin(const IPlayerSkinCatalogue& catalogue) {
    playerViewAsset = catalogue.GetPlayerView(playerSkinConfig.itemID, true);
    co_await Engine::EndOfFrame();
}

}  // namespace Cadenzo
