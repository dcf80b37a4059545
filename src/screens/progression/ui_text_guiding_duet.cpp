/*
 * Writes the star count and level of the row that grants dual mode into a label whenever the
 * component is enabled.
 */
#include "screens/progression/ui_text_guiding_duet.h"

#include "engine/ui/label.h"
#include "game/progression/level_data.h"
#include "game/progression/level_reward_data.h"

#include <fmt/format.h>

namespace Cadenzo {

void UITextGuidingDuet::SetText(int collectCount, int upgradeLevel) {
    if (_text) _text->SetText(fmt::format(Text, collectCount, upgradeLevel));
}

void UITextGuidingDuet::OnEnable() {
    // The line can be enabled before the level data exists; the label then keeps its text.
    if (LevelData::IsInstanceNull()) return;
    if (const LevelRewardData* row = LevelData::Instance().GetLevelConfigByFeature(FeatureLevel::DualMode))
        SetText(row->StarUnlock, row->LevelId);
}

}  // namespace Cadenzo
