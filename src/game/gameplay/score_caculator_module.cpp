/*
 * Judges tile hits and turns them into points, streaks, multipliers and stars. ModuleRegister
 * subscribes to the hit and bonus events, and Init picks the score profile for the song's
 * difficulty and works out what one point is worth. OnTileHit then updates the session's
 * GameStats, and OnScoreStatsChanged hands out stars as the score rises. Hits and bonuses score
 * nothing until Init has set the profile.
 */
#include "game/gameplay/score_caculator_module.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "game/board/player_controller.h"
#include "game/board/swipe_block.h"
#include "game/board/tile_base.h"
#include "game/board/tile_long.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/gameplay/game_core_logic.h"
#include "game/gameplay/game_stats.h"
#include "rhythm/core/rhythm_core.h"

#include <algorithm>
#include <cmath>

namespace Cadenzo {

using RhythmTile::ExternalModule::NoteData;
using RhythmTile::ExternalModule::NoteType;

namespace {
const std::string kName = "ScoreCaculatorModule";
const std::vector<std::string> kRegister{"GameCoreLogic"};
}  // namespace

// Three of the subscriptions are on static events that outlive this object, so they must be
// removed before it goes. Shutdown may therefore run twice.
ScoreCaculatorModule::~ScoreCaculatorModule() { Shutdown(); }

const std::string& ScoreCaculatorModule::ModuleName() const { return kName; }
const std::vector<std::string>* ScoreCaculatorModule::ModuleRegisterList() const { return &kRegister; }

// Looked up on each call rather than stored, so it follows the current session. Null without a
// flow or session, which callers must check.
GameStats* ScoreCaculatorModule::Stats() const {
    auto* session = _coreLoopContextFlow ? _coreLoopContextFlow->SongSessionContext() : nullptr;
    return session ? &session->GetGameStats() : nullptr;
}

void ScoreCaculatorModule::ModuleRegister(std::string_view moduleName,
                                          const RhythmTile::Core::ModuleReference& module) {
    if (moduleName != "GameCoreLogic") return;
    _gameCoreLogic = module.As<GameCoreLogic>();
    if (auto* logic = _gameCoreLogic.Value()) logic->OnTileHit.AddOnce(this, &ScoreCaculatorModule::OnTileHit);
    TileLong::OnBonusTimeTriggered.AddOnce(this, &ScoreCaculatorModule::OnBonusTime);
    SwipeBlock::OnSwipeBlockHit.AddOnce(this, &ScoreCaculatorModule::OnSwipeBlockHit);
}

Engine::Task<> ScoreCaculatorModule::Init(RhythmTile::Core::RhythmCore& rhythmCore) {
    _noteCount = rhythmCore.Notes().Count();
    int beatNotes = 0;
    rhythmCore.Notes().ForEach([&](RhythmTile::Core::RhythmNoteData& note) {
        if (auto* data = dynamic_cast<NoteData*>(&note)) {
            // Each bonus time and each swipe note is worth one bonus: a long note with 4 bonus
            // times and one swipe note make 5.
            beatNotes += static_cast<int>(data->BonusTime().size());
            if (RhythmTile::ExternalModule::HasFlag(data->GetNoteType(), NoteType::Swipe)) ++beatNotes;
        }
    });
    int difficulty = 0;
    if (auto* session = _coreLoopContextFlow ? _coreLoopContextFlow->SongSessionContext() : nullptr)
        if (session->SongConfig()) difficulty = session->SongConfig()->DifficultyIndex(session->GetGameMode());
    // The index is a position in the profile list: -1 becomes 0 and 5 becomes 2. If that entry is
    // missing, the first profile is used.
    _scoreProfile = _scoreConfig->GetScoreProfile(std::clamp(difficulty, 0, 2));
    if (!_scoreProfile) _scoreProfile = _scoreConfig->GetScoreProfile(0);
    if (!_scoreProfile) throw std::runtime_error("ScoreModeConfig has no score profile");
    // Writes the point value into the shared config's profile, so it must be computed again for
    // each song. _scoreProfile points into the config's vector, which must not be resized while it
    // is in use.
    _scoreProfile->CalculateScore(static_cast<float>(_noteCount), static_cast<float>(beatNotes));
    _lossRuleContext.ResetRule();
    _earnStarIndex = 0;
    GameStats::OnScoreStatsChanged.AddOnce(this, &ScoreCaculatorModule::OnScoreStatsChanged);
    if (GameStats* stats = Stats()) stats->Streak4ReachNextMultiplier = NeededStreak(1);
    Engine::Log::Info("All beat notes : {}", beatNotes);
    Engine::Log::Info("Score profile In Use: {}", Engine::EnumToString(_scoreProfile->profileLevel));
    co_return;
}

void ScoreCaculatorModule::Shutdown() {
    if (auto* logic = _gameCoreLogic.Value()) logic->OnTileHit.Remove(this, &ScoreCaculatorModule::OnTileHit);
    TileLong::OnBonusTimeTriggered.Remove(this, &ScoreCaculatorModule::OnBonusTime);
    SwipeBlock::OnSwipeBlockHit.Remove(this, &ScoreCaculatorModule::OnSwipeBlockHit);
    GameStats::OnScoreStatsChanged.Remove(this, &ScoreCaculatorModule::OnScoreStatsChanged);
}

int ScoreCaculatorModule::NeededStreak(int multiplier) const {
    const auto& rules = _scoreConfig->streakMultiplerRules;
    if (rules.empty()) return 0;
    // Entry 0 belongs to multiplier 1, and higher multipliers share the last entry: with 4 rules,
    // multiplier 6 uses entry 3.
    const int index = std::clamp(multiplier - 1, 0, static_cast<int>(rules.size()) - 1);
    return rules[static_cast<std::size_t>(index)].streakToNextMultipler;
}

bool ScoreCaculatorModule::CanStreakLoss(const GameStats& stats) const {
    // The guard is off until a streak has been lost, so the first Great costs the streak at once.
    if (!_lossRuleContext.isActiveStreakLossRule) return true;
    const auto& rules = _scoreConfig->streakMultiplerRules;
    if (rules.empty()) return true;
    const int index = std::clamp(stats.Multiplier() - 1, 0, static_cast<int>(rules.size()) - 1);
    const LostStreakRule& rule = rules[static_cast<std::size_t>(index)].lossStreakRule;
    // With thresholds 5 and 2, the first two Greats after a loss are forgiven and the third costs
    // the streak. A Great also costs it once the streak has been rebuilt to 5.
    return stats.StreakByMultiplier() >= rule.progressThreshold ||
           _lossRuleContext.perfectMissedCount >= rule.missedCountThreshold;
}

bool ScoreCaculatorModule::IsAllNotePerfectPlus() const {
    const GameStats* stats = Stats();
    // The note count test keeps a song without notes from passing as 0 >= 0.
    return stats && _noteCount > 0 && stats->PerfectPlus >= _noteCount && stats->Perfect == 0 && stats->Great == 0;
}

void ScoreCaculatorModule::OnTileHit(PlayerController& player, TileBase& tile, ContactSide contactSide) {
    if (tile.IsRecordScore()) return;
    // Marked before anything else, so a tile is judged at most once even if its hit is reported
    // again.
    tile.SetRecordScore(true);
    GameStats* stats = Stats();
    const auto& profiles = _scoreConfig->perfectProfiles;
    if (!stats || !_scoreProfile || profiles.empty()) return;

    // The last profile is the fallback for GreatBox and for a hit outside every threshold below.
    const PerfectProfile* chosen = &profiles.back();
    switch (contactSide) {
        case ContactSide::PerfectPlusBox:
            chosen = &profiles[0];
            break;
        case ContactSide::PerfectBox:
            chosen = &profiles[std::min<std::size_t>(1, profiles.size() - 1)];
            break;
        case ContactSide::GreatBox:
            break;
        case ContactSide::None: {
            const float dx = std::fabs(player.GetTransform().Position().x - tile.GetTransform().Position().x);
            // The first profile whose limit holds the distance wins, so the thresholds need to
            // rise along the list. With PlayerXBound 2 and threshold 0.4 the limit is 2 * 0.5 *
            // 0.4 = 0.4, and a distance of 0.3 passes.
            for (const auto& profile : profiles)
                if (dx <= player.PlayerXBound() * 0.5f * profile.threshold) {
                    chosen = &profile;
                    break;
                }
            break;
        }
    }
    const PerfectLevel level = chosen->perfectLevel;
    switch (level) {
        case PerfectLevel::PerfectPlus:
            ++stats->PerfectPlus;
            break;
        case PerfectLevel::Perfect:
            ++stats->Perfect;
            break;
        case PerfectLevel::Great:
            ++stats->Great;
            break;
    }
    // The factor is found by the level's number, not taken from the chosen profile, so the list
    // must be in PerfectLevel order.
    const std::size_t levelIndex = std::min(static_cast<std::size_t>(level), profiles.size() - 1);
    const float factor = profiles[levelIndex].multilplier;
    const float points = factor * _scoreProfile->perfectPlusScore;

    if (level == PerfectLevel::Great) {
        if (CanStreakLoss(*stats)) {
            // Only at the top multiplier with full progress does LostStreak get false. Otherwise
            // the needed streak is read after the call, from whatever multiplier it leaves.
            if (stats->Multiplier() < _scoreProfile->maxMutilpler || stats->GetProgressToNextMultiplier() < 1) {
                stats->LostStreak(true);
                stats->Streak4ReachNextMultiplier = NeededStreak(stats->Multiplier());
            } else {
                stats->LostStreak(false);
            }
            // A loss starts the guard afresh: Greats are forgiven from here until CanStreakLoss
            // allows the next loss.
            _lossRuleContext.perfectMissedCount = 0;
            _lossRuleContext.isActiveStreakLossRule = true;
        } else {
            _lossRuleContext.IncreaseMissedCount();
        }
        // Added after the streak handling, so a Great that costs the streak is scored with the
        // multiplier left after the loss.
        stats->AddScoreWithMul(points);
    } else {
        // Added before the streak grows, so the hit that raises the multiplier from 2 to 3 is
        // still scored at 2.
        stats->AddScoreWithMul(points);
        if (stats->AddStreak()) {
            if (stats->Multiplier() < _scoreProfile->maxMutilpler) {
                stats->SetMultiplier(stats->Multiplier() + 1);
                stats->SetStreakByMultiplier(0);
                // A new multiplier drops the guard, so the next Great can cost the streak again.
                _lossRuleContext.ResetRule();
            }
            stats->Streak4ReachNextMultiplier = NeededStreak(stats->Multiplier());
        }
    }
    // The stage bonus comes with any judgement, Great included, and ignores the multiplier.
    if (tile.HasStageFlag()) {
        stats->AddScoreWithoutMul(static_cast<float>(_scoreProfile->stageBonus));
        stats->CollectStage();
    }
    // Raised last, so listeners see the stats with this hit already counted.
    OnPerfectProfileHiting.Invoke(level);
}

void ScoreCaculatorModule::AddBonusScore() {
    // With longBonus 0.2 and a point value of 100, each bonus adds 20, whatever the multiplier.
    if (GameStats* stats = Stats(); stats && _scoreProfile)
        stats->AddScoreWithoutMul(_scoreProfile->longBonus * _scoreProfile->perfectPlusScore);
}

void ScoreCaculatorModule::OnScoreStatsChanged(float score) {
    if (!_scoreProfile) return;
    auto* session = _coreLoopContextFlow ? _coreLoopContextFlow->SongSessionContext() : nullptr;
    if (!session) return;
    const auto& thresholds = _scoreProfile->scoreThresholdEarnStar;
    // A loop, because one jump can cross several thresholds: from 90 to 250 with 100, 200 and 300
    // gives two stars. The index only rises, so no star is given twice.
    while (_earnStarIndex < static_cast<int>(thresholds.size()) &&
           score >= static_cast<float>(thresholds[static_cast<std::size_t>(_earnStarIndex)])) {
        session->CollectStar();
        ++_earnStarIndex;
    }
}

}  // namespace Cadenzo
