/*
 * Downloads the campaign table at start-up and hands out icons of the campaign that covers today.
 * InitAsync chooses the address and fills the campaign list, and icon requests pick from that list
 * unless a preloaded icon is waiting.
 */
#include "game/ads/ad_break_manager.h"

#include "engine/core/random.h"
#include "game/config/firebase_config.h"
#include "game/gm/gm_data.h"
#include "game/gm/gm_tool2.h"
#include "game/online/remote_image_extension.h"
#include "kit/time/timer.h"
#include "kit/web/a_web_request_handle.h"

namespace Cadenzo {

Engine::Task<bool> AdBreakManager::InitAsync() {
    _instance = Engine::Handle<AdBreakManager>(this);
    // The address from a default-built config stands in when no FirebaseConfig exists; a debug
    // address overrides both.
    std::string url = FirebaseConfigData{}.AdBreakConfigUrl;
    if (FirebaseConfig* config = FirebaseConfig::Instance()) url = config->Data().AdBreakConfigUrl;
    if (!GMTool2::IsNull()) _useDebug = GMTool2::Instance().gmData->isUseAdBreakDebug;
    if (_useDebug && !_debugAdBreakConfigUrl.empty()) url = _debugAdBreakConfigUrl;
    const auto text =
        co_await CoreKit::Webloader2::ToWebRequestHandle(url).SetLocalCache(true).SetTimeout(15).LoadAsText();
    // Without usable text the campaigns stay as they were, and the task still reports success.
    if (text && !text->empty()) Parse(*text);
    co_return true;
}

const AdBreakData* AdBreakManager::GetActiveAdBreakConfig() const {
    const Engine::DateTime today = GameKit::Timer::CurrentLocalTime();
    // Searched from the end, so where campaigns overlap the lower row wins.
    for (auto it = _adBreakConfigs.rbegin(); it != _adBreakConfigs.rend(); ++it)
        if (it->IsInRange(today)) return &*it;
    return nullptr;
}

Engine::Task<AdBreakManager::SpritePtr> AdBreakManager::GetAdBreakIconAsyncToday() {
    const AdBreakData* today = GetActiveAdBreakConfig();
    if (!today || today->AdBreakAssets.empty()) co_return nullptr;
    const int index = Engine::Random::Shared().Range(0, static_cast<int>(today->AdBreakAssets.size()));
    co_return co_await RemoteImageExtension::GetSpriteAsync(today->AdBreakAssets[static_cast<std::size_t>(index)]);
}

Engine::Task<> AdBreakManager::PreLoadAdBreakIconAsync() {
    // A preload that yielded null leaves the cache empty, so the next call tries again.
    if (_adBreakIconCached) co_return;
    _adBreakIconCached = co_await GetAdBreakIconAsyncToday();
}

Engine::Task<AdBreakManager::SpritePtr> AdBreakManager::GetAdBreakIconAsync() {
    if (_adBreakIconCached) {
        // Taking the icon empties the cache: one preload serves one request, and the next request
        // picks anew.
        co_return std::exchange(_adBreakIconCached, nullptr);
    }
    co_return co_await GetAdBreakIconAsyncToday();
}

}  // namespace Cadenzo
