#pragma once

#include "game/gm/gm_data.h"
#include "kit/startup/service_init_base.h"
#include "kit/tables/keyed_table.h"

#include <string>

namespace Cadenzo {

/// A start-up service over one remote keyed table (levels, trials, daily free songs, offers): the location is a
/// remote-configuration value, replaced by the service's debug location while its GM switch is on. A table that
/// arrives replaces the rows; an empty or failed download keeps them, and the service succeeds either way.
class RemoteTableService : public GameKit::ServiceInitBase {
public:
    float Progress() const override { return 1; }

    /// Scene data.
    std::string debugUrl;
    bool useDebug = false;

protected:
    Engine::Task<bool> InitAsync() override;

    /// Runs first, before the download: sets the instance, copies settings.
    virtual void BeforeLoad() {}
    /// The remote-configuration location; empty: no download.
    virtual std::string Url() const = 0;
    virtual bool GMData::* DebugSwitch() const = 0;
    virtual GameKit::HeaderKeyStyle KeyStyle() const = 0;
    virtual void Parse(const GameKit::KeyedTable& table) = 0;
};

}  // namespace Cadenzo
