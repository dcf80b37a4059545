/*
 * Formats a player's general figures and writes them into seven row components, passing each a
 * running index that decides its background.
 */
#include "screens/social/ui_profile_general.h"
#include "screens/social/ui_profile_general_elm.h"

#include "engine/core/text_format.h"
#include "game/player/general_statistics_data.h"
#include "kit/time/timer_extension.h"

#include <fmt/format.h>

namespace Cadenzo {

void UIProfileGeneral::Init(const GeneralStatisticsData& data) {
    // Restarting here gives the same colours on every refill: the join date gets -1, songs
    // unlocked 0, total stars 1, and so on up to 5.
    _index = -1;
    Fill(_eJoinDate, GetJoinDateToEpochString(data.JoinDate()));
    Fill(_eSongUnlocked, std::to_string(data.TotalSongUnlock()));
    Fill(_eTotalStar, std::to_string(data.TotalStar()));
    Fill(_eBestScore, Engine::FormatGrouped(std::int64_t(data.BestScore())));
    Fill(_eAvgExtremeScore, Engine::FormatGrouped(std::int64_t(data.AvgExtremeScore())));
    Fill(_eAvgHardScore, Engine::FormatGrouped(std::int64_t(data.AvgHardScore())));
    Fill(_eAvgNormalScore, Engine::FormatGrouped(std::int64_t(data.AvgNormalScore())));
}

void UIProfileGeneral::Fill(const Engine::Handle<UIProfileGeneralElm>& row, const std::string& text) {
    if (row) row->Init(text, _index);
    // The index advances even when a row is absent, so the rows after it keep their colours.
    ++_index;
}

std::string UIProfileGeneral::GetJoinDateToEpochString(std::int64_t epoch) {
    // A profile written before it had a join date (or by an older game) has none: 1970 would be a made-up date.
    if (epoch <= 0) return "-";
    Engine::DateTime at = GameKit::TimerExtension::FromEpochToLocalDateTime(epoch);
    // Day and month are padded to two digits: 5 March 2024 becomes "05/03/2024".
    return fmt::format("{:02}/{:02}/{:04}", at.Day(), at.Month(), at.Year());
}

}  // namespace Cadenzo
