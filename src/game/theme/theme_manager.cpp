/*
 * Fetches a tab-separated theme table at start-up and turns it into a list that is searched by id.
 * InitAsync picks the address, awaits the text and hands it to Parse, which swaps in the whole
 * result of ParseTable at once. The constructor, InitAsync and the destructor share one static
 * instance pointer.
 */
#include "game/theme/theme_manager.h"

#include "engine/core/log.h"
#include "engine/core/string_util.h"
#include "game/config/firebase_config.h"
#include "game/gm/gm_tool2.h"
#include "kit/web/a_web_request_handle.h"

namespace Cadenzo {

namespace {

constexpr int kTimeoutSeconds = 15;

// Turns both CRLF and a lone CR into one LF, so "a\r\nb\rc" becomes "a\nb\nc" and the split needs
// a single separator.
std::string UnifyLineEnds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out.push_back('\n');
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// Rows may be short: a missing cell reads as empty, the same as a blank one.
std::string Cell(const std::vector<std::string>& cells, std::size_t i) {
    return i < cells.size() ? std::string(Engine::Trim(cells[i])) : std::string();
}

}  // namespace

ThemeManager::~ThemeManager() {
    // Cleared just when it still points here, so destroying an older service leaves a newer one
    // registered.
    if (_instance == this) _instance = nullptr;
}

const ThemeData* ThemeManager::GetTheme(std::string_view itemId) const {
    for (const auto& theme : _themes)
        if (Engine::EqualsIgnoreCaseAscii(theme.ItemId, itemId)) return &theme;
    return nullptr;
}

void ThemeManager::Parse(std::string_view text) { _themes = ParseTable(text); }

std::vector<ThemeData> ThemeManager::ParseTable(std::string_view text) {
    std::vector<ThemeData> themes;
    // The theme being filled; it joins the list when the next "//" line or the end of the text
    // closes it.
    std::optional<ThemeData> open;
    for (const auto& line : Engine::Split(UnifyLineEnds(text), '\n')) {
        if (Engine::Trim(line).empty()) continue;
        const auto cells = Engine::Split(line, '\t');
        const std::string first = Cell(cells, 0);
        if (first.starts_with("//")) {
            if (open) themes.push_back(std::move(*open));
            open.emplace();
            open->ItemId = std::string(Engine::Trim(std::string_view(first).substr(2)));
            continue;
        }
        // Rows before the first "//" line have no theme to belong to and are dropped.
        if (!open || first.empty() || first == "Theme Slot Config") continue;
        const auto slot = TryParseSlotType(first);
        if (!slot) {
            Engine::Log::Warning("ThemeManager: Unknown theme slot type " + first);
            continue;
        }
        std::vector<ThemeSlotData>* stages[] = {&open->ThemeSlotConfig, &open->ThemeSlotConfig_S1,
                                                &open->ThemeSlotConfig_S2};
        // Cells 1 to 3 feed the lists 0 to 2: "Frame\tA\t\tC" adds A to the first list and C to
        // the third, and leaves the second alone.
        for (std::size_t stage = 0; stage < 3; ++stage)
            if (std::string url = Cell(cells, stage + 1); !url.empty())
                stages[stage]->push_back({*slot, std::move(url)});
    }
    if (open) themes.push_back(std::move(*open));
    return themes;
}

Engine::Task<bool> ThemeManager::InitAsync() {
    _instance = this;
    std::string url;
    if (auto* config = FirebaseConfig::Instance()) url = config->Data().ThemeConfigUrl;
    if (!GMTool2::IsNull()) _useDebug = GMTool2::Instance().gmData->isUseThemeDebug;
    if (_useDebug && !_debugThemeConfigUrl.empty()) url = _debugThemeConfigUrl;
    auto text = co_await CoreKit::Webloader2::ToWebRequestHandle(url)
                    .SetLocalCache(true, true)
                    .SetTimeout(kTimeoutSeconds)
                    .LoadAsText();
    if (text && !text->empty()) Parse(*text);
    co_return true;
}

}  // namespace Cadenzo
