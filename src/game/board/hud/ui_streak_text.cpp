/*
 * Turns the streak events of GameStats into announcements with a sound. A multiplier rise
 * announces at once; at the top multiplier with a full bar, hits are counted in _streakCount and
 * announced at intervals. Announce picks the banner or the plain label, while a lost streak resets
 * the count and goes to the label. Handlers run only between OnEnable and OnDisable, and Setup
 * supplies what they read.
 */
#include "game/board/hud/ui_streak_text.h"

#include "engine/animation/clip_player.h"
#include "engine/ui/label.h"
#include "game/board/hud/hud_colors.h"
#include "game/board/hud/ui_streak_new_ui.h"
#include "game/config/firebase_config.h"
#include "game/flow/song_session_context.h"
#include "game/gameplay/game_stats.h"
#include "game/gameplay/score_caculator_module.h"
#include "game/gameplay/score_mode_config.h"
#include "game/sound/game_sound.h"
#include "game/sound/sound_fx_in_game_config.h"

namespace Cadenzo {

void UIStreakText::Setup(Engine::Label& streakText, Engine::ClipPlayer* animation, UIStreakNewUI* banner, HudRun run,
                         RhythmTile::Core::InterfaceReference<ScoreCaculatorModule> scoring) {
    _streakText = &streakText;
    _streakAnimation = animation;
    _uiStreakNewUI = banner;
    _run = std::move(run);
    _scoreCaculatorModule = std::move(scoring);
}

GameStats* UIStreakText::Stats() const {
    // The run is asked for at every call instead of being kept, so callers must expect null when
    // there is none.
    SongSessionContext* run = _run ? _run() : nullptr;
    return run ? &run->GetGameStats() : nullptr;
}

void UIStreakText::OnEnable() {
    // These events are static and outlive the component, so each subscription here needs its
    // matching Remove in OnDisable.
    GameStats::OnTotalStreakChanged.AddOnce(this, &UIStreakText::OnTotalStreakChanged);
    GameStats::OnTotalStreakLost.AddOnce(this, &UIStreakText::OnTotalStreakLost);
    GameStats::OnMultiplierStatsChanged.AddOnce(this, &UIStreakText::OnMultiplierChanged);
    // Alpha 0 hides the label but keeps its colour until something is announced.
    if (_streakText) _streakText->SetColor(_streakText->GetColor().WithAlpha(0));
    _streakCount = 0;
}

void UIStreakText::OnDisable() {
    GameStats::OnTotalStreakChanged.Remove(this, &UIStreakText::OnTotalStreakChanged);
    GameStats::OnTotalStreakLost.Remove(this, &UIStreakText::OnTotalStreakLost);
    GameStats::OnMultiplierStatsChanged.Remove(this, &UIStreakText::OnMultiplierChanged);
}

void UIStreakText::OnMultiplierChanged(int newMultiplier, int oldMultiplier) {
    // A drop or an unchanged multiplier is not announced here; losing the streak has its own
    // event.
    if (newMultiplier <= oldMultiplier) return;
    if (const GameStats* stats = Stats()) Announce(stats->StreakByTotal());
}

void UIStreakText::OnTotalStreakChanged(int streak) {
    const GameStats* stats = Stats();
    const ScoreCaculatorModule* scoring = _scoreCaculatorModule.Value();
    const ScoreProfile* profile = scoring ? scoring->ScoreProfileInUse() : nullptr;
    if (!stats || !profile) return;
    // The bar counts as full from 0.999, which leaves room for float rounding just below 1.
    if (stats->Multiplier() < profile->maxMutilpler || stats->GetProgressToNextMultiplier() < 0.999f) return;
    // Counts only hits made at the top multiplier with a full bar, so the first of them is number
    // 1.
    ++_streakCount;
    const auto& rules = scoring->ScoreConfig().streakMultiplerRules;
    // Rules are indexed from 0 while multipliers start at 1, so multiplier 4 reads rule 3. An
    // index outside the list gives step 0.
    const int index = stats->Multiplier() - 1;
    const int step = index >= 0 && index < static_cast<int>(rules.size())
                         ? rules[static_cast<std::size_t>(index)].streakToNextMultipler
                         : 0;
    // A step of 0 announces only the first such hit; -1 every hit.
    const bool announce = step == 0 ? _streakCount == 1 : (_streakCount - 1) % step == 0;
    // With a step of 10, counts 1, 11 and 21 announce, since count minus 1 must divide evenly by
    // the step.
    if (announce) Announce(streak);
}

void UIStreakText::OnTotalStreakLost() {
    // Starting again from 0 makes the next hit with a full top bar announce at once.
    _streakCount = 0;
    if (_streakText) {
        _streakText->SetColor(HudColors::StreakLost());
        _streakText->SetText(STREAK_LOST_TEXT);
    }
    PlayLabel();
    if (SoundFXInGameConfig* sfx = GameSound::InGameSFX()) sfx->PlayStreakLoss();
}

void UIStreakText::Announce(int streak) {
    const GameStats* stats = Stats();
    // Without stats the multiplier counts as 1, which also selects streak sound 0 below.
    const int m = stats ? stats->Multiplier() : 1;
    const FirebaseConfig* config = FirebaseConfig::Instance();
    // The banner needs the config, its flag and a wired banner; if one is missing, the label
    // announces instead.
    if (config && config->Data().UIV2Setup.activeNewStreakUI && _uiStreakNewUI) {
        _uiStreakNewUI->ShowStreak(m, streak);
    } else {
        if (_streakText) {
            _streakText->SetColor(HudColors::Multiplier(m));
            _streakText->SetText(std::to_string(streak) + " " + STREAK_TEXT);
        }
        PlayLabel();
    }
    if (SoundFXInGameConfig* sfx = GameSound::InGameSFX()) sfx->PlayStreak(m - 1);
    OnStreakStatsChanged.Invoke();
}

void UIStreakText::PlayLabel() {
    if (!_streakAnimation) {
        // Without a clip the label simply shows.
        if (_streakText) _streakText->SetColor(_streakText->GetColor().WithAlpha(1));
        return;
    }
    // Stopping first lets a quick second announcement replay the clip from its start.
    _streakAnimation->Stop();
    if (_streakAnimation->FindClip(labelClip)) _streakAnimation->Play(labelClip).Forget();
}

}  // namespace Cadenzo
