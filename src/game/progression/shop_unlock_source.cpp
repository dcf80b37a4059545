/*
 * Combines the profile's feature flags with the live offer list, asking both afresh at each call.
 */
#include "game/progression/shop_unlock_source.h"

#include "game/player/user_data_profile.h"
#include "game/progression/offer_manager.h"

namespace Cadenzo {

ShopUnlockSource::ShopUnlockSource(UserDataProfile& profile) : _profile(profile) {
    // Passes on only that something changed, not which feature; listeners have to query the source
    // again.
    _profile.OnFeatureChanged.Add([this](FeatureLevel) { _featureChanged.Invoke(); }, this);
}

bool ShopUnlockSource::HasCoinFeature() const { return _profile.HasCoinFeature(); }
bool ShopUnlockSource::HasSkipitFeature() const { return _profile.HasSkipitFeature(); }

bool ShopUnlockSource::HasShopItems() const {
    const OfferManager* offers = OfferManager::Instance();
    return offers && !offers->ShopItems().empty();
}

}  // namespace Cadenzo
