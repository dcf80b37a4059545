/*
 * Flashes one particle system per judgement: the scoring module's event brings a level, which Show
 * uses as an index into wowTexts. Setup must come before Start, because Start subscribes only if
 * the module is already there.
 */
#include "game/board/hud/wow_text_ui.h"

#include "engine/graphics/particle_system.h"
#include "engine/scene/game_object.h"
#include "game/gameplay/score_caculator_module.h"

namespace Cadenzo {

void WowTextUI::Setup(RhythmTile::Core::InterfaceReference<ScoreCaculatorModule> scoring,
                      std::vector<Engine::ParticleSystem*> texts) {
    _scoreCaculatorModule = std::move(scoring);
    wowTexts = std::move(texts);
}

void WowTextUI::Start() {
    Show(-1);
    if (ScoreCaculatorModule* scoring = _scoreCaculatorModule.Value()) {
        scoring->OnPerfectProfileHiting.AddOnce(this, &WowTextUI::OnPerfect);
        // Keeps the module actually subscribed to, so OnDestroy unsubscribes from that one even if
        // Setup has since replaced the other reference.
        _subscribed = _scoreCaculatorModule;
    }
}

void WowTextUI::OnDestroy() {
    if (ScoreCaculatorModule* scoring = _subscribed.Value())
        scoring->OnPerfectProfileHiting.Remove(this, &WowTextUI::OnPerfect);
}

void WowTextUI::OnPerfect(PerfectLevel level) { Show(static_cast<int>(level)); }

void WowTextUI::Show(int level) {
    for (std::size_t i = 0; i < wowTexts.size(); ++i) {
        Engine::ParticleSystem* system = wowTexts[i];
        if (!system) continue;
        if (system->IsPlaying()) {
            std::vector<Engine::ParticleSystem*> tree;
            system->GetGameObject().GetComponentsInChildren(tree, true);
            for (auto* s : tree) {
                s->Stop();
                // Stop alone would leave live particles on screen, so Clear removes them too.
                s->Clear();
            }
        }
        // A level of -1, or one past the end, matches no index and leaves every text off.
        if (static_cast<int>(i) == level) system->Play();
    }
}

}  // namespace Cadenzo
