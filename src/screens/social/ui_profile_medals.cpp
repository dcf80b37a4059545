/*
 * Writes three medal counts, with digit grouping, and an ungrouped perfect-score line into
 * whichever of its labels are set.
 */
#include "screens/social/ui_profile_medals.h"

#include "engine/core/text_format.h"
#include "engine/ui/label.h"

#include <fmt/format.h>
#include <cstdint>

namespace Cadenzo {

void UIProfileMedals::Init(int diamond, int platinum, int gold, int scorePerfectCount) {
    // Zero is written like any other count, so a refill does not leave an earlier player's number
    // standing.
    if (_diamondText) _diamondText->SetText(Engine::FormatGrouped(std::int64_t(diamond)));
    if (_platinumText) _platinumText->SetText(Engine::FormatGrouped(std::int64_t(platinum)));
    if (_goldText) _goldText->SetText(Engine::FormatGrouped(std::int64_t(gold)));
    if (_scorePerfectCountText) _scorePerfectCountText->SetText(fmt::format("{} PERFECT SCORES!", scorePerfectCount));
}

}  // namespace Cadenzo
