#pragma once

#include "engine/core/life.h"
#include "game/navigation/context_ui_flow.h"

namespace Cadenzo {

class UserDataProfile;

/// What opens the Shop tab: the player's coin or skip-it feature, and packs in the offer table.
class ShopUnlockSource final : public IShopUnlockSource, public Engine::Lifetime {
public:
    /// The profile must outlive the source.
    explicit ShopUnlockSource(UserDataProfile& profile);

    bool HasCoinFeature() const override;
    bool HasSkipitFeature() const override;
    bool HasShopItems() const override;
    Engine::Event<>& OnFeatureChanged() override { return _featureChanged; }

private:
    UserDataProfile& _profile;
    Engine::Event<> _featureChanged;
};

}  // namespace Cadenzo
