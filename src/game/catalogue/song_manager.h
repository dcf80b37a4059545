#pragma once

#include "game/catalogue/song_data_config_asset.h"
#include "kit/startup/service_init_base.h"

#include <memory>

namespace Cadenzo {

/// Start-up service that registers the song catalogue and fills it from the song table. It fails when no table
/// arrives, so the start-up runner offers a retry.
class SongManager final : public GameKit::ServiceInitBase {
public:
    void SetConfigAsset(std::shared_ptr<SongDataConfigAsset> asset) { _configAssetConfig = std::move(asset); }
    float Progress() const override { return 0; }

protected:
    Engine::Task<bool> InitAsync() override;

private:
    std::shared_ptr<SongDataConfigAsset> _configAssetConfig;
};

}  // namespace Cadenzo
