/*
 * Downloads a table's text through the web loader and parses it into a shared, read-only table;
 * callers must be ready for a null result.
 */
#include "kit/tables/keyed_table_loader.h"

#include "kit/web/a_web_request_handle.h"

namespace GameKit {

Engine::Task<std::shared_ptr<const KeyedTable>> KeyedTableLoader::LoadAsync(std::string url, HeaderKeyStyle style,
                                                                            int timeoutSeconds) {
    if (url.empty()) co_return nullptr;
    const auto text = co_await CoreKit::Webloader2::ToWebRequestHandle(std::move(url))
                          .SetLocalCache(true, true)
                          .SetTimeout(timeoutSeconds)
                          .LoadAsText();
    if (!text || text->empty()) co_return nullptr;
    // A text with just a header line still gives a table, one without rows.
    co_return std::make_shared<const KeyedTable>(KeyedTable::Parse(*text, style));
}

}  // namespace GameKit
