/*
 * Reports level upgrades and player-progress clicks by filling one static dictionary and handing
 * it to AnalyticHelper, which sends it or queues it until analytics is ready. The two click events
 * differ only in name and share one private method. Each send starts by clearing the dictionary,
 * because the events do not all have the same keys.
 */
#include "game/analytics/analytic_event_user.h"

#include "game/analytics/analytic_helper.h"

namespace Cadenzo {

void AnalyticEventUser::LogUpgradeLevel(std::int32_t userLevel, std::int32_t beforeLevel, std::int32_t skipitReward,
                                        std::int32_t coinReward, std::string_view featureUnlock, std::int32_t songPlay,
                                        std::int32_t songUniquePlay, std::int32_t starsRequired) {
    auto& p = _parameters;
    p.Clear();
    p.Add("user_level", userLevel);
    p.Add("before_level", beforeLevel);
    p.Add("skipit_reward", skipitReward);
    p.Add("coin_reward", coinReward);
    p.Add("feature_unlock", featureUnlock);
    p.Add("song_play", songPlay);
    p.Add("song_unique_play", songUniquePlay);
    p.Add("stars_required", starsRequired);
    AnalyticHelper::LogEventNormal("upgrade_level", p, true);
}

void AnalyticEventUser::Progress(std::string_view name, std::int32_t userLevel, std::int32_t songPlay,
                                 std::int32_t songUniquePlay, std::int32_t starsRequired) {
    auto& p = _parameters;
    // Without this, "coin_reward" from an earlier level upgrade would go out again with the next
    // level click.
    p.Clear();
    p.Add("user_level", userLevel);
    p.Add("song_play", songPlay);
    p.Add("song_unique_play", songUniquePlay);
    p.Add("stars_required", starsRequired);
    // The helper works on a copy whether it sends or queues, so the dictionary can be refilled as
    // soon as this returns.
    AnalyticHelper::LogEventNormal(name, p, true);
}

void AnalyticEventUser::LogLevelClick(std::int32_t userLevel, std::int32_t songPlay, std::int32_t songUniquePlay,
                                      std::int32_t starsRequired) {
    Progress("level_click", userLevel, songPlay, songUniquePlay, starsRequired);
}

void AnalyticEventUser::LogDuetModeClick(std::int32_t userLevel, std::int32_t songPlay, std::int32_t songUniquePlay,
                                         std::int32_t starsRequired) {
    Progress("duet_mode_click", userLevel, songPlay, songUniquePlay, starsRequired);
}

}  // namespace Cadenzo
