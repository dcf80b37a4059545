#pragma once

#include "kit/startup/service_init_base.h"
#include "kit/tables/so_cloud_loader.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Cadenzo {

/// Start-up service that fills a list of remote-table assets from their own tables side by side, and succeeds only
/// when every one has arrived. A retry fetches only the ones that failed.
class SOLoaderManager final : public GameKit::ServiceInitBase {
public:
    enum class JobState { None = 0, DownLoading = 1, Done = 2, Fail = 3 };

    float Progress() const override { return 1; }
    /// Scene data.
    void SetLoaders(std::vector<std::shared_ptr<GameKit::SOCloudLoader>> loaders) { _loader = std::move(loaders); }
    JobState StateOf(const GameKit::SOCloudLoader& loader) const;

protected:
    Engine::Task<bool> InitAsync() override;

private:
    /// Never throws: a failed or thrown fetch marks the asset Fail.
    static Engine::Task<> FetchLoaderAsync(SOLoaderManager& self, std::shared_ptr<GameKit::SOCloudLoader> loader);

    std::vector<std::shared_ptr<GameKit::SOCloudLoader>> _loader;
    std::optional<std::map<const GameKit::SOCloudLoader*, JobState>> _initProgress;
};

}  // namespace Cadenzo
