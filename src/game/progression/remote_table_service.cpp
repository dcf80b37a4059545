/*
 * Runs a table service's load in fixed order: the subclass hook, the choice of location, the
 * download, then parsing if a table arrived.
 */
#include "game/progression/remote_table_service.h"

#include "game/gm/gm_switch.h"
#include "kit/tables/keyed_table_loader.h"

namespace Cadenzo {

Engine::Task<bool> RemoteTableService::InitAsync() {
    BeforeLoad();
    const std::string url = ChooseTableUrl(Url(), debugUrl, useDebug, DebugSwitch());
    if (url.empty()) co_return true;
    auto table = co_await GameKit::KeyedTableLoader::LoadAsync(url, KeyStyle());
    if (table) Parse(*table);
    co_return true;
}

}  // namespace Cadenzo
