/*
 * Ties the record of switches to the debug panel through two tables. GMFields gives each switch a
 * toggle, and GMRecordMethods gives the callbacks that three of those toggles name. When one of
 * the three changes, its callback hands the new value on to GMTool2; the other switches only
 * change the record.
 */
#include "game/gm/gm_data.h"

#include "engine/core/json_mapping.h"
#include "engine/core/log.h"
#include "game/gm/gm_tool2.h"

namespace Cadenzo {

using GameKit::GM::GMFieldOf;
using GameKit::GM::GMToogle;

std::string GMData::ToJson() const { return Engine::Serialize(*this); }

std::vector<GameKit::GM::GMField<GMData>> GMData::GMFields() {
    // The second string of a toggle names its callback and must match an entry of GMRecordMethods.
    // Both are plain strings, so the compiler does not notice when only one side is renamed.
    return {
        GMFieldOf("isAllwayShowGMTool", &GMData::isAllwayShowGMTool,
                  GMToogle("AllWay Show GMTool2", "AllwayShowGMTool")),
        GMFieldOf("isShowFPS", &GMData::isShowFPS, GMToogle("ENABLE FPS", "isShowGraphyFPS", true)),
        GMFieldOf("isShowLogUI", &GMData::isShowLogUI, GMToogle("ENABLE LOGGER UI", "isShowLogReporter", true)),
        GMFieldOf("isUseSongListDebug", &GMData::isUseSongListDebug, GMToogle()),
        GMFieldOf("isUseAvatarListDebug", &GMData::isUseAvatarListDebug, GMToogle()),
        GMFieldOf("isUseCharacterDebug", &GMData::isUseCharacterDebug, GMToogle()),
        GMFieldOf("isUseDiscoveryDebug", &GMData::isUseDiscoveryDebug, GMToogle("Use Discovery Debug")),
        GMFieldOf("isUseLevelRewardDebug", &GMData::isUseLevelRewardDebug, GMToogle("Use Level Reward Debug")),
        GMFieldOf("isUseTrialSongDebug", &GMData::isUseTrialSongDebug, GMToogle("Use Trial Song Debug")),
        GMFieldOf("isUseThemeDebug", &GMData::isUseThemeDebug, GMToogle("Use Theme Debug")),
        GMFieldOf("isUseDailyFreeSongDebug", &GMData::isUseDailyFreeSongDebug, GMToogle("Use Daily Free Song Debug")),
        GMFieldOf("isUseAdBreakDebug", &GMData::isUseAdBreakDebug, GMToogle("Use Ad Break Debug")),
        GMFieldOf("isUseOfferDebug", &GMData::isUseOfferDebug, GMToogle("Use Offer Debug")),
        GMFieldOf("isUnlockAllSong", &GMData::isUnlockAllSong, GMToogle("Unlock all song")),
        GMFieldOf("isNoAds", &GMData::isNoAds, GMToogle("No Ads")),
        GMFieldOf("isAutoPlay", &GMData::isAutoPlay, GMToogle()),
        GMFieldOf("isUseAdjustSandbox", &GMData::isUseAdjustSandbox, GMToogle()),
    };
}

std::vector<GameKit::GM::GMRecordMethod<GMData>> GMData::GMRecordMethods() {
    using GameKit::GM::GMCallbackOf;
    return {GMCallbackOf("AllwayShowGMTool", &GMData::AllwayShowGMTool),
            GMCallbackOf("isShowGraphyFPS", &GMData::isShowGraphyFPS),
            GMCallbackOf("isShowLogReporter", &GMData::isShowLogReporter)};
}

// Only stores the choice, which Awake reads at the next start; the panel on screen neither opens
// nor closes.
void GMData::AllwayShowGMTool() { GMTool2::Instance().SetAllwayShowGM(isAllwayShowGMTool); }

void GMData::isShowGraphyFPS() { GMTool2::Instance().ShowGraphyFPS(isShowFPS); }

void GMData::isShowLogReporter() {
    // The engine's log follows the switch even when the tool has no viewer, a case in which
    // ShowLogUIPanel returns without doing anything.
    Engine::Log::SetEnabled(isShowLogUI);
    GMTool2::Instance().ShowLogUIPanel(isShowLogUI);
}

}  // namespace Cadenzo
