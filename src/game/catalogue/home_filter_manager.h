#pragma once

#include "engine/core/stable_list.h"
#include "game/catalogue/home_filter_config.h"
#include "kit/startup/service_init_base.h"

#include <string_view>

namespace Cadenzo {

/// Start-up service that reads the home filter table into the home list's remote tabs, with a tab "All" in front
/// unless the table has one. A missing table leaves no remote tabs; the service always succeeds.
class HomeFilterManager final : public GameKit::ServiceInitBase {
public:
    float Progress() const override { return 1; }

    /// The tabs, in table order.
    static const Engine::StableList<HomeFilterConfig>& HomeFilterConfigs() { return Rows(); }
    /// The first tab of exactly that name.
    static const HomeFilterConfig* GetHomeFilterConfig(std::string_view filter);

    /// Keeps the named rows and puts "All" first when missing.
    static Engine::StableList<HomeFilterConfig> ParseRows(std::string_view text);
    /// Forgets the tabs (tests).
    static void Reset() { Rows() = {}; }

protected:
    Engine::Task<bool> InitAsync() override;

private:
    static Engine::StableList<HomeFilterConfig>& Rows();
};

}  // namespace Cadenzo
