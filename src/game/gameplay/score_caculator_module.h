#pragma once

#include "engine/core/event.h"
#include "game/gameplay/contact_types.h"
#include "game/gameplay/score_mode_config.h"
#include "rhythm/core/module_bases.h"

#include <memory>

namespace Cadenzo {

class CoreLoopContextFlow;
class GameCoreLogic;
class GameStats;
class PlayerController;
class TileBase;
class TileLong;

/// Scores every hit: judges it, adds points by judgement and multiplier, runs the streak rules with their guard,
/// adds stage and bonus points and awards stars as the score crosses the song's thresholds.
class ScoreCaculatorModule final : public RhythmTile::Core::ModuleAfterRhythmInitScriptableObject {
public:
    struct StreakLossRuleContext {
        bool isActiveStreakLossRule = false;
        int perfectMissedCount = 0;
        void ResetRule() {
            isActiveStreakLossRule = false;
            perfectMissedCount = 0;
        }
        void IncreaseMissedCount() { ++perfectMissedCount; }
    };

    ScoreCaculatorModule(std::shared_ptr<ScoreModeConfig> scoreConfig, CoreLoopContextFlow* flow)
        : _scoreConfig(std::move(scoreConfig)), _coreLoopContextFlow(flow) {}
    ~ScoreCaculatorModule() override;

    /// Raised after each scored hit with its judgement.
    Engine::Event<PerfectLevel> OnPerfectProfileHiting;

    const std::string& ModuleName() const override;
    const std::vector<std::string>* ModuleRegisterList() const override;
    Engine::Task<> Init(RhythmTile::Core::RhythmCore& rhythmCore) override;
    void Shutdown() override;
    void ModuleRegister(std::string_view moduleName, const RhythmTile::Core::ModuleReference& module) override;

    ScoreProfile* ScoreProfileInUse() const { return _scoreProfile; }
    ScoreModeConfig& ScoreConfig() const { return *_scoreConfig; }
    /// Every note judged PerfectPlus.
    bool IsAllNotePerfectPlus() const;

    void OnTileHit(PlayerController& player, TileBase& tile, ContactSide contactSide);

private:
    GameStats* Stats() const;
    bool CanStreakLoss(const GameStats& stats) const;
    int NeededStreak(int multiplier) const;
    void AddBonusScore();
    void OnBonusTime(TileLong&) { AddBonusScore(); }
    void OnSwipeBlockHit(PlayerController*) { AddBonusScore(); }
    void OnScoreStatsChanged(float score);

    std::shared_ptr<ScoreModeConfig> _scoreConfig;
    CoreLoopContextFlow* _coreLoopContextFlow;
    ScoreProfile* _scoreProfile = nullptr;
    StreakLossRuleContext _lossRuleContext;
    RhythmTile::Core::InterfaceReference<GameCoreLogic> _gameCoreLogic;
    int _earnStarIndex = 0;
    int _noteCount = 0;
};

}  // namespace Cadenzo
