/*
 * Downloads the home filter table and publishes its tabs through one static list shared by the
 * lookups. InitAsync retires the old list before ParseRows supplies the new one; an empty or
 * failed download leaves the current tabs in place.
 */
#include "game/catalogue/home_filter_manager.h"

#include "game/config/firebase_config.h"
#include "kit/tables/tiny_reader.h"
#include "kit/web/a_web_request_handle.h"

#include <algorithm>

namespace Cadenzo {

Engine::StableList<HomeFilterConfig>& HomeFilterManager::Rows() {
    static Engine::StableList<HomeFilterConfig> rows;
    return rows;
}

// The name must match in case too; null when no tab has it.
const HomeFilterConfig* HomeFilterManager::GetHomeFilterConfig(std::string_view filter) {
    for (const HomeFilterConfig& row : Rows())
        if (row.filter == filter) return &row;
    return nullptr;
}

Engine::StableList<HomeFilterConfig> HomeFilterManager::ParseRows(std::string_view text) {
    Engine::StableList<HomeFilterConfig> rows;
    if (auto read = GameKit::TinyReader::Load<HomeFilterConfig>(text, '\t'))
        for (HomeFilterConfig& row : *read)
            if (!row.filter.empty()) rows.push_back(std::move(row));
    // True for no rows as well, so a text without named rows still gives the single tab "All". A
    // tab "all" does not count.
    if (std::none_of(rows.begin(), rows.end(), [](const HomeFilterConfig& row) { return row.filter == "All"; })) {
        Engine::StableList<HomeFilterConfig> withAll;
        withAll.emplace_back().filter = "All";
        // An existing "All" is never moved: B, All stays so, while B, C becomes All, B, C.
        for (const HomeFilterConfig& row : rows) withAll.push_back(row);
        rows = std::move(withAll);
    }
    return rows;
}

Engine::Task<bool> HomeFilterManager::InitAsync() {
    std::string url;
    if (FirebaseConfig* config = FirebaseConfig::Instance()) url = config->Data().homeFilter.url;
    const auto text =
        co_await CoreKit::Webloader2::ToWebRequestHandle(url).SetLocalCache(true, true).SetTimeout(15).LoadAsText();
    if (!text || text->empty()) co_return true;
    // The tabs of an earlier read stay alive: the song list may still hold one.
    static std::vector<Engine::StableList<HomeFilterConfig>> retired;
    retired.push_back(std::move(Rows()));
    Rows() = ParseRows(*text);
    co_return true;
}

}  // namespace Cadenzo
