#pragma once

#include "engine/scene/component.h"

#include <cstdint>
#include <string>

namespace Cadenzo {

class GeneralStatisticsData;
class UIProfileGeneralElm;

/// A profile's seven general figures, top down: join date, songs unlocked, total stars, best score and the
/// average scores on extreme, hard and normal.
class UIProfileGeneral final : public Engine::Component {
public:
    Engine::Handle<UIProfileGeneralElm> _eJoinDate, _eSongUnlocked, _eTotalStar, _eBestScore, _eAvgExtremeScore,
        _eAvgHardScore, _eAvgNormalScore;

    void Init(const GeneralStatisticsData& data);
    /// "dd/MM/yyyy" of the local date; "-" for a player without a join date (0 or less).
    static std::string GetJoinDateToEpochString(std::int64_t epoch);

private:
    void Fill(const Engine::Handle<UIProfileGeneralElm>& row, const std::string& text);
    /// The colour index of the next row.
    int _index = -1;
};

}  // namespace Cadenzo
