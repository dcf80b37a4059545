#pragma once

#include "engine/core/event.h"

#include <algorithm>
#include <string>

namespace Cadenzo {

/// The meta data of one run: hearts, revives, skin and theme, and how the run was started.
class GameMeta final {
public:
    /// The new heart count.
    Engine::Event<int> OnHeartCountChanged;

    int ReviveCount() const { return _reviveCount; }
    const std::string& SkinId() const { return _skinId; }
    const std::string& ThemeId() const { return _themeId; }
    bool FromRecommendedSongListResult() const { return _fromRecommendedSongListResult; }
    int HeartCount() const { return _heartCount; }
    /// A rewarded video was watched for this run.
    bool HasRWInSession() const { return _hasRWInSession; }

    void SetSkinId(std::string skinId) { _skinId = std::move(skinId); }
    void SetThemeId(std::string themeId) { _themeId = std::move(themeId); }
    void SetHeartCount(int heartCount) { _heartCount = heartCount; }
    void SetHasRWInSession(bool value) { _hasRWInSession = value; }
    void SetFromRecommendedSongListResult(bool value) { _fromRecommendedSongListResult = value; }
    void AddReviveCount(int value) { _reviveCount += value; }
    /// Never below 0; raises the change event also when the count was 0 already.
    void ReduceHeartCount(int value) {
        _heartCount = std::max(0, _heartCount - value);
        OnHeartCountChanged.Invoke(_heartCount);
    }

private:
    int _reviveCount = 0;
    std::string _skinId;
    std::string _themeId;
    bool _fromRecommendedSongListResult = false;
    int _heartCount = 0;
    bool _hasRWInSession = false;
};

}  // namespace Cadenzo
