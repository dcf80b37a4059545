#pragma once

#include "engine/core/fields.h"
#include "kit/debug_panel/gm_data_cacher.h"
#include "kit/debug_panel/gm_registry.h"

#include <string>
#include <vector>

namespace Cadenzo {

/// The tester's switches, all off in a new record. Game code reads them through GMTool2; while the panel has not
/// been switched on in this run, they all read off. Stored as one JSON object (keys in this order).
class GMData final : public GameKit::GM::GMDataCacher {
public:
    bool isAllwayShowGMTool = false;
    bool isShowFPS = false;
    bool isShowLogUI = false;
    bool isUseSongListDebug = false;
    bool isUseAvatarListDebug = false;
    bool isUseCharacterDebug = false;
    bool isUseDiscoveryDebug = false;
    bool isUseLevelRewardDebug = false;
    bool isUseTrialSongDebug = false;
    bool isUseThemeDebug = false;
    bool isUseDailyFreeSongDebug = false;
    bool isUseAdBreakDebug = false;
    bool isUseOfferDebug = false;
    bool isUnlockAllSong = false;
    bool isNoAds = false;
    /// Stored and shown; no game code reads it.
    bool isAutoPlay = false;
    bool isUseAdjustSandbox = false;

    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::Fields(
            Field("isAllwayShowGMTool", &GMData::isAllwayShowGMTool), Field("isShowFPS", &GMData::isShowFPS),
            Field("isShowLogUI", &GMData::isShowLogUI), Field("isUseSongListDebug", &GMData::isUseSongListDebug),
            Field("isUseAvatarListDebug", &GMData::isUseAvatarListDebug),
            Field("isUseCharacterDebug", &GMData::isUseCharacterDebug),
            Field("isUseDiscoveryDebug", &GMData::isUseDiscoveryDebug),
            Field("isUseLevelRewardDebug", &GMData::isUseLevelRewardDebug),
            Field("isUseTrialSongDebug", &GMData::isUseTrialSongDebug),
            Field("isUseThemeDebug", &GMData::isUseThemeDebug),
            Field("isUseDailyFreeSongDebug", &GMData::isUseDailyFreeSongDebug),
            Field("isUseAdBreakDebug", &GMData::isUseAdBreakDebug), Field("isUseOfferDebug", &GMData::isUseOfferDebug),
            Field("isUnlockAllSong", &GMData::isUnlockAllSong), Field("isNoAds", &GMData::isNoAds),
            Field("isAutoPlay", &GMData::isAutoPlay), Field("isUseAdjustSandbox", &GMData::isUseAdjustSandbox));
    }

    std::string ToJson() const override;

    /// One toggle per switch, in field order, with its label and callback.
    static std::vector<GameKit::GM::GMField<GMData>> GMFields();
    static std::vector<GameKit::GM::GMRecordMethod<GMData>> GMRecordMethods();

    // Callbacks, run after their switch changed.
    void AllwayShowGMTool();
    void isShowGraphyFPS();
    void isShowLogReporter();
};

}  // namespace Cadenzo
