#pragma once

#include "game/gm/gm_data.h"
#include "game/gm/gm_hooks.h"
#include "kit/debug_panel/gm_to_ui.h"

#include <glm/glm.hpp>

#include <optional>

namespace Cadenzo {

/// The GM panel: buttons, the command line and one toggle per switch, built from the tables below.
class EditorGMTool final : public GameKit::GM::GMToUI<GMData> {
public:
    /// The panel's rectangle; its pivot slides it in and out.
    Engine::Handle<Engine::GameObject> _rectTransform;
    /// The on-screen GM button whose image turns invisible.
    Engine::Handle<Engine::GameObject> _btnGMTool;
    bool isInvisibleButton = false;
    bool isShowPanel = false;

    /// Called by the GM button: slides the panel in (pivot x 1) or out (pivot x 0).
    void DoToggleShow();

    void DoToggleInvisibleButton();
    void UpdateScreenResolution(float scale);
    void ForceUpdateUserDataProfile();
    void AddStar();
    void AddGold();
    void AddSkipit();
    void ForceFinishGame();
    void ShowMediationDebugger();

    /// The render resolution `scale` asks for on a `screen` of that size, or nothing when it would not lower the
    /// width: W = max(640, round(width x scale)), H = round(W x height / width) unless that is within 4 of
    /// max(1080, round(height x scale)); rounding is to the nearest, halves to even.
    static std::optional<glm::ivec2> ScreenResolutionFor(glm::ivec2 screen, float scale);

protected:
    std::vector<GameKit::GM::GMMethod> GMMethods() override;
};

}  // namespace Cadenzo
