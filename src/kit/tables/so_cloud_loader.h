#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/life.h"
#include "engine/core/task.h"
#include "kit/tables/item_cloud.h"

#include <string>
#include <typeindex>
#include <vector>

namespace GameKit {

/// A data asset whose rows come from a tab-separated table on the file server, fetched at start-up. Start-up code
/// holds these in lists and asks each to fetch; SOCloudLoaderAssetT does the work.
class SOCloudLoader : public Engine::Lifetime {
public:
    /// How the download is cached.
    enum class JobSave { None = 0, Embed = 2, Local = 4 };

    /// Local writes the download to the disk cache; Embed is passed on as the loader's second cache flag.
    JobSave _jobSave = JobSave::Local;
    /// Seconds for the download; 0 or less means 30.
    int requestTimeout = 30;
    /// The table's normal location.
    std::string cloudURL;
    /// The location of a test table.
    std::string debugUrl;

    /// The asset's name in log lines.
    virtual std::string Id() const = 0;
    virtual std::vector<const IItemCloud*> CollectableValidatedItems() const = 0;
    virtual std::vector<const IItemCloud*> CollectableInvalidatedItems() const = 0;
    /// True when a table arrived. The test table when `isDebug` (the normal one when it has no location), else
    /// `customUrl` when one is given, else the normal one.
    virtual Engine::Task<bool> FetchItemByURL(bool isDebug, std::string customUrl) = 0;
    virtual std::type_index GetCollectableType() const = 0;
};

}  // namespace GameKit

template <>
struct Engine::EnumNames<GameKit::SOCloudLoader::JobSave> {
    static constexpr bool isFlags = true;
    static constexpr std::pair<GameKit::SOCloudLoader::JobSave, std::string_view> values[] = {
        {GameKit::SOCloudLoader::JobSave::None, "None"},
        {GameKit::SOCloudLoader::JobSave::Embed, "Embed"},
        {GameKit::SOCloudLoader::JobSave::Local, "Local"}};
};
