#pragma once

#include "engine/graphics/sprite.h"
#include "game/ads/ad_break_data.h"
#include "kit/startup/service_init_base.h"

#include <memory>

namespace Cadenzo {

/// The start-up service of ad-break campaigns: loads the remote table, tells whether a campaign covers today and
/// serves a random icon of today's campaign, preloaded when a song starts.
class AdBreakManager final : public GameKit::ServiceInitBase {
public:
    using SpritePtr = std::shared_ptr<Engine::Sprite>;

    static AdBreakManager* Instance() { return _instance.Get(); }

    /// Scene data: a debug table address, used when the tester's switch (or this flag without a tester) is on.
    std::string _debugAdBreakConfigUrl;
    bool _useDebug = false;

    float Progress() const override { return 1; }
    const std::vector<AdBreakData>& AdBreakConfigs() const { return _adBreakConfigs; }
    bool HasActiveAdBreak() const { return GetActiveAdBreakConfig() != nullptr; }
    /// Replaces the campaigns with those of a table text.
    void Parse(std::string_view text) { _adBreakConfigs = AdBreakData::Parse(text); }

    Engine::Task<> PreLoadAdBreakIconAsync();
    /// The cached icon (taken), or a fresh one of today's campaign, or null.
    Engine::Task<SpritePtr> GetAdBreakIconAsync();

protected:
    void Awake() override { _instance = Engine::Handle<AdBreakManager>(this); }
    Engine::Task<bool> InitAsync() override;

private:
    /// The lowest campaign of the table that covers today's local date.
    const AdBreakData* GetActiveAdBreakConfig() const;
    Engine::Task<SpritePtr> GetAdBreakIconAsyncToday();

    std::vector<AdBreakData> _adBreakConfigs;
    SpritePtr _adBreakIconCached;
    static inline Engine::Handle<AdBreakManager> _instance;
};

}  // namespace Cadenzo
