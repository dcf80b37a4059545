#pragma once

#include "game/gm/gm_data.h"
#include "kit/debug_panel/gm_to_ui.h"

namespace Cadenzo {

class CoreLoopContextFlow;

/// The GM panel: buttons, the command line and one toggle per switch, built from the tables below.
class EditorGMTool final : public GameKit::GM::GMToUI<GMData> {
public:
    /// The panel's rectangle; its pivot slides it in and out.
    Engine::Handle<Engine::GameObject> _rectTransform;
    /// The on-screen GM button whose image turns invisible.
    Engine::Handle<Engine::GameObject> _btnGMTool;
    /// The song flow whose running song a forced finish ends; set by the application once the flow exists.
    Engine::Handle<CoreLoopContextFlow> _coreLoopContextFlow;
    bool isInvisibleButton = false;
    bool isShowPanel = false;

    /// Called by the GM button: slides the panel in (pivot x 1) or out (pivot x 0).
    void DoToggleShow();

    /// Flips the GM button, its picture and its text, between invisible (alpha 0, still tappable) and visible.
    void DoToggleInvisibleButton();
    /// Lowers the render size by `scale` (at least 640 wide, the proportion kept); never raises it.
    void UpdateScreenResolution(float scale);
    /// Pushes the player profile to the cloud now.
    void ForceUpdateUserDataProfile();
    /// 1 star, 10 coins, 2 skip-it items.
    void AddStar();
    void AddGold();
    void AddSkipit();
    /// Ends the running song as cleared with 6 stars and the score profile's maximum; nothing outside a song, or
    /// once the run is finishing.
    void ForceFinishGame();
    /// Opens the ad mediation service's own debugger screen.
    void ShowMediationDebugger();

protected:
    std::vector<GameKit::GM::GMMethod> GMMethods() override;
};

}  // namespace Cadenzo
