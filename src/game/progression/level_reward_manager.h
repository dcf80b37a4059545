#pragma once

#include "game/progression/level_reward_data.h"
#include "game/progression/remote_table_service.h"

#include <vector>

namespace Cadenzo {

/// Start-up service that reads the level table: rows with a numeric level id, sorted by level (stable).
class LevelRewardManager final : public RemoteTableService {
public:
    /// The live service; none before one starts.
    static LevelRewardManager* Instance() { return _instance.Get(); }
    const std::vector<LevelRewardData>& LevelRewards() const { return _levelRewards; }

    /// The rows of a table whose keys are letters and digits only.
    static std::vector<LevelRewardData> ParseRows(const GameKit::KeyedTable& table);

protected:
    void Awake() override { _instance = Engine::Handle<LevelRewardManager>(this); }
    void BeforeLoad() override { _instance = Engine::Handle<LevelRewardManager>(this); }
    std::string Url() const override;
    bool GMData::* DebugSwitch() const override { return &GMData::isUseLevelRewardDebug; }
    GameKit::HeaderKeyStyle KeyStyle() const override { return GameKit::HeaderKeyStyle::LettersAndDigits; }
    void Parse(const GameKit::KeyedTable& table) override { _levelRewards = ParseRows(table); }

private:
    static inline Engine::Handle<LevelRewardManager> _instance;
    std::vector<LevelRewardData> _levelRewards;
};

}  // namespace Cadenzo
