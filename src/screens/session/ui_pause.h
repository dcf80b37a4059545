#pragma once

#include "kit/views/ui_view.h"

#include <memory>

namespace Engine {
class VisualStateSwitcher;
}

namespace Cadenzo {

class GameCoreLogic;

/// "UIPause": the song stands still (game state Paused, time scale 0) while it shows, so it waits for nothing.
/// Continue resumes the run, quit ends it, and the sensitivity button hides the popup, opens the calibration
/// scene and continues the run once that scene closes. Each show takes one of the three, once.
class UIPause final : public Toolkit::UIView::UIView {
public:
    /// The rules of the running song, shared by every run; the app plugs them in.
    static void SetGameCoreLogic(std::weak_ptr<GameCoreLogic> logic) { GameCoreLogicSlot() = std::move(logic); }

    /// "Sencitive" shows the sensitivity button; "NonSencitive" (the tutorial song) hides it.
    Engine::Handle<Engine::VisualStateSwitcher> _vs;

    Engine::Task<> BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;

    void ContinueGame();
    void GotoHome();
    void GoToTouchSensitivity();

private:
    static std::weak_ptr<GameCoreLogic>& GameCoreLogicSlot();
    /// Once per show: the first way out taken.
    bool TakeWayOut();

    bool _wayOutTaken = true;
};

/// The popup's template.
Toolkit::UIView::UIView* BuildUIPause(Engine::GameObject& root);

}  // namespace Cadenzo
