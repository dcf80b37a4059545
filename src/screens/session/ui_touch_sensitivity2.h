#pragma once

#include "kit/views/ui_view.h"

#include <vector>

namespace Cadenzo {

class TouchSencitive;

/// "UITouchSensitivity2": the in-song prompt to set the drag sensitivity, shown once in a player's life. A glow
/// draws the eye to the slider until the player first moves it; the confirm buttons come 2 s after the show.
class UITouchSensitivity2 final : public Toolkit::UIView::UIView {
public:
    static constexpr double kConfirmDelay = 2.0;

    Engine::Handle<TouchSencitive> _touchSencitive;
    std::vector<Engine::Handle<Engine::GameObject>> _goConfirmButtons;
    Engine::Handle<Engine::GameObject> _goVFX;

    Engine::Task<> BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;
    Engine::Task<> AfterShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;
    /// Stores the slider's value and closes.
    void OnConfirmTouchSencitivity();

protected:
    void OnDisable() override;

private:
    void OnSencitiveChanged(TouchSencitive& widget, float value);
    Engine::Task<> ShowConfirmLater();
    void Unsubscribe();

    bool _subscribed = false;
};

/// "UIConfirmTouchSencivity": the calibration scene's apply-or-cancel question; either answer closes the scene,
/// whose closing runs what its opener asked for (the paused song continues).
class UIConfirmTouchSencivity final : public Toolkit::UIView::UIView {
public:
    void OnConfirm();
    void OnCancel();
    void CloseScene();
};

Toolkit::UIView::UIView* BuildUITouchSensitivity2(Engine::GameObject& root);
Toolkit::UIView::UIView* BuildUIConfirmTouchSencivity(Engine::GameObject& root);

}  // namespace Cadenzo
