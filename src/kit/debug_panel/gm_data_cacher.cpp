/*
 * Keeps the GM record's JSON text under one key of a preference store that can be swapped at run
 * time.
 */
#include "kit/debug_panel/gm_data_cacher.h"

#include "engine/platform/preferences.h"

namespace GameKit::GM {

namespace {
Engine::Preferences*& Override() {
    static Engine::Preferences* preferences = nullptr;
    return preferences;
}
}  // namespace

// Checks the override on each call, so a swap applies from the next access; the pointer is not
// owned and must outlive its use.
Engine::Preferences& GMPreferences() { return Override() ? *Override() : Engine::Preferences::Shared(); }

void SetGMPreferences(Engine::Preferences* preferences) { Override() = preferences; }

void GMDataCacher::Save(const GMDataCacher& data) {
    auto& store = GMPreferences();
    store.SetString(LOCAL_CACHE_DATA, data.ToJson());
    // A failed flush is only logged; the caller is not told.
    if (auto status = store.Save(); !status) Engine::Log::Warning("GM local cache not saved: " + status.Error());
}

std::string GMDataCacher::LoadText() {
    auto& store = GMPreferences();
    return store.HasKey(LOCAL_CACHE_DATA) ? store.GetString(LOCAL_CACHE_DATA, "{}") : std::string("{}");
}

}  // namespace GameKit::GM
