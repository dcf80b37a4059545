#pragma once

#include "game/navigation/touch_sensitivity_flow_ref.h"

#include <functional>
#include <optional>

namespace Cadenzo {

/// The calibration's shared state: the mode being calibrated and the drag sensitivities being tried, shared by the
/// calibration scene and the screens that open and close it.
class TouchSensitivityFlow final : public ITouchSensitivityFlow {
public:
    void SetGameMode(GameMode mode) override { _gameMode = mode; }
    GameMode GetGameMode() const { return _gameMode; }

    void SetDragSencitiveNormal(float value) { dragSencitiveNormal = value; }
    void SetDragSencitiveDuet(float value) { dragSencitiveDuet = value; }
    /// The value being tried, else the saved setting.
    float DragSencitiveNormal() const;
    float DragSencitiveDuet() const;
    /// The tried value of the mode being calibrated.
    float DragSencitiveOfMode() const {
        return _gameMode == GameMode::Duet ? DragSencitiveDuet() : DragSencitiveNormal();
    }

    /// Saves the tried value of the calibrated mode (marking it as the player's choice), hands the saved factors to
    /// the game's touch configuration and forgets both tried values.
    void ApplyTouchSencitive() override;

    void ApplyTouchConfig() override {
        if (applyTouchConfig) applyTouchConfig();
    }
    /// Makes the game's touch configuration take the saved factors; the wiring sets it to the game-mode layout's.
    std::function<void()> applyTouchConfig;

    std::optional<float> dragSencitiveNormal;
    std::optional<float> dragSencitiveDuet;

private:
    GameMode _gameMode = GameMode::Single;
};

}  // namespace Cadenzo
