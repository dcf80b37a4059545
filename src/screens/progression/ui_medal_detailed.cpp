/*
 * Fills the medal popup just before it appears: the difficulty from the data selects the tag
 * picture and the row of score thresholds. A source or picture set on the view takes precedence
 * over the shared defaults.
 */
#include "screens/progression/ui_medal_detailed.h"

#include "engine/core/text_format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/progression/medal_asset_level.h"
#include "game/progression/medal_detail_source.h"
#include "game/style/widgets.h"

namespace Cadenzo {

Engine::Task<> UIMedalDetailed::BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken) {
    const int* given = args.TryGet<int>(0);
    // Missing data becomes -1, outside the documented 0 to 2, and is then passed to both lookups
    // like any other difficulty.
    const int difficulty = given ? *given : -1;
    const IMedalDetailSource* source = _source ? _source.get() : IMedalDetailSource::Current().get();
    const MedalAssetLevel& pictures = _medalAssetLevel ? *_medalAssetLevel : MedalAssetLevel::Shipped();
    Style::ShowPictureOrHide(_imageDifficultyTag, pictures.GetSongDifficultyTagSprite(difficulty));
    // Outside the scoring table the labels keep what they showed.
    if (auto scores = source ? source->GetMedalScores(difficulty) : std::nullopt) {
        // The three scores arrive together or not at all, so the labels never mix two
        // difficulties.
        if (_textGold) _textGold->SetText(Engine::FormatGrouped(scores->gold));
        if (_textPlatinum) _textPlatinum->SetText(Engine::FormatGrouped(scores->platinum));
        if (_textDiamond) _textDiamond->SetText(Engine::FormatGrouped(scores->diamond));
    }
    return Engine::Task<>::Completed();
}

}  // namespace Cadenzo
