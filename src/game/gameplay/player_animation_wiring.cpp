/*
 * Adds an animation driver to a figure's view and feeds it in two ways: callbacks the driver calls
 * to ask for the current state, and event handlers that push changes to it. The same sources are
 * kept for views built later, so a skin change gets a new driver wired the same way. Logic and
 * theme are held weakly and looked up at the time of use, so the wiring does not prolong their
 * life.
 */
#include "game/gameplay/player_animation_wiring.h"

#include "engine/scene/game_object.h"
#include "game/board/collider_check_anim.h"
#include "game/board/hud/ui_streak_text.h"
#include "game/board/player_controller.h"
#include "game/board/swipe_block.h"
#include "game/board/theme_view_module.h"
#include "game/board/tile_base.h"
#include "game/figure/player_animation.h"
#include "game/figure/player_animation_sprite_rdr.h"
#include "game/figure/player_view_sprite_rdr.h"
#include "game/gameplay/game_core_logic.h"
#include "game/gameplay/game_stats.h"

namespace Cadenzo {

namespace {

using RhythmTile::ExternalModule::NoteData;

// Copied into the view-built handler, so it lives beyond the connecting call. countDownChanged is
// a plain pointer: the event must exist for as long as the figure can build views.
struct AnimationSources {
    std::weak_ptr<GameCoreLogic> logic;
    std::weak_ptr<const ThemeViewModule> themeView;
    std::function<GameMode()> gameMode;
    Engine::Event<int>* countDownChanged = nullptr;
};

PlayerAnimation& AddDriver(PlayerView& view) {
    Engine::GameObject& object = view.GetGameObject();
    // The view's runtime type picks the driver, so a class derived from the sprite view gets the
    // sprite driver too.
    if (dynamic_cast<PlayerViewSpriteRdr*>(&view)) return object.AddComponent<PlayerAnimationSpriteRdr>();
    return object.AddComponent<PlayerAnimation>();
}

void Attach(PlayerController& player, PlayerView& view, const AnimationSources& sources) {
    PlayerAnimation* driver = &AddDriver(view);
    driver->playerController = &player;
    const std::weak_ptr<GameCoreLogic> weakLogic = sources.logic;
    // Once the logic is gone this answers false, and songTime answers 0, instead of touching a
    // dead object.
    driver->context.isPlaying = [weakLogic] {
        const auto logic = weakLogic.lock();
        return logic && logic->IsPlaying();
    };
    driver->context.songTime = [weakLogic] {
        const auto logic = weakLogic.lock();
        return logic ? logic->CurrentTime() : 0.f;
    };
    driver->context.nextTileAtMode = [themeView = sources.themeView,
                                      gameMode = sources.gameMode](const NoteData& note) -> const NoteData* {
        const auto module = themeView.lock();
        // The mode is asked for at call time, so a change after wiring is respected; an empty
        // gameMode function counts as Single.
        return module ? module->GetNextTileAtMode(note, gameMode ? gameMode() : GameMode::Single).get() : nullptr;
    };
    // Looks up the figure's present view through a handle, so a destroyed figure yields nullptr
    // rather than a dangling pointer.
    driver->context.view = [figure = Engine::Handle<PlayerController>(&player)]() -> PlayerView* {
        const PlayerController* p = figure.Get();
        return p ? p->PlayerView() : nullptr;
    };

    // These events belong to one logic object, so they are joined only if it is alive now; the
    // class-wide ones below are joined regardless. The second argument of Add names the driver as
    // owner, which is what makes capturing its raw pointer valid.
    if (const auto logic = sources.logic.lock()) {
        logic->OnTileHit.Add(
            [driver](PlayerController& p, TileBase& tile, ContactSide) { driver->OnTileHit(&p, tile); }, driver);
        logic->OnTileWrongEvt.Add([driver](TileBase& tile) { driver->OnTileWrong(tile); }, driver);
        logic->OnSwipePerformedEvt.Add([driver](PlayerController& p) { driver->OnSwipePerformed(&p); }, driver);
        logic->OnReviveAtTileEvt.Add([driver](TileBase*, const std::string& type) { driver->OnReviveAtTile(type); },
                                     driver);
        logic->OnRewindTileBackFinished.Add([driver](TileBase*) { driver->OnRewindTileBackFinished(); }, driver);
    }
    // Class-wide event: in a duet both drivers are called, so the figure is passed on to tell
    // whose reach changed.
    ColliderCheckAnim::OnBlockReachCountChanged.Add(
        [driver](int count, PlayerController* p) { driver->OnBlockReachCountChanged(count, p); }, driver);
    if (sources.countDownChanged)
        sources.countDownChanged->Add([driver](int seconds) { driver->OnCountDownChanged(seconds); }, driver);
    UIStreakText::OnStreakStatsChanged.Add([driver] { driver->OnStreakStatsChanged(); }, driver);
    GameStats::OnMultiplierStatsChanged.Add(
        [driver](int newMultiplier, int oldMultiplier) {
            driver->OnMultiplierStatsChanged(newMultiplier, oldMultiplier);
        },
        driver);
    SwipeBlock::OnSwipeBlockHit.Add([driver](PlayerController* p) { driver->OnSwipeBlockHit(p); }, driver);
    // A pooled tile comes back with another note: the driver must not hold it as the hold it was.
    TileBase::OnTileReleased.Add([driver](TileBase& tile) { driver->OnTileReleased(tile); }, driver);
}

}  // namespace

// Call once per figure: a second call would add another driver to a view that already has one, and
// its reactions would run twice.
void ConnectPlayerAnimation(PlayerController& player, std::weak_ptr<GameCoreLogic> logic,
                            std::weak_ptr<const ThemeViewModule> themeView, std::function<GameMode()> gameMode,
                            Engine::Event<int>& countDownChanged) {
    const AnimationSources sources{std::move(logic), std::move(themeView), std::move(gameMode), &countDownChanged};
    // A view that already exists is attached here; the handler below covers those built
    // afterwards.
    if (PlayerView* view = player.PlayerView()) Attach(player, *view, sources);
    player.OnViewBuilt.Add([&player, sources](PlayerView& view) { Attach(player, view, sources); }, &player);
}

}  // namespace Cadenzo
