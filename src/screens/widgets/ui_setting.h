#pragma once

#include "kit/views/ui_view.h"

#include <string>

namespace Engine {
class Label;
}

namespace Cadenzo {

class ToggleSetting;

/// The settings screen ("UISetting"): the music and vibration switches, the version line and the privacy policy.
class UISetting final : public Toolkit::UIView::UIView {
public:
    Engine::Handle<ToggleSetting> toggleMusic;
    Engine::Handle<ToggleSetting> toggleHaptic;
    Engine::Handle<Engine::Label> textVersion;
    /// The privacy-policy button; shown only while the configured address can be opened.
    Engine::Handle<Engine::GameObject> policyButton;
    /// The card, which is shorter without the privacy-policy button.
    Engine::Handle<Engine::GameObject> card;

    static constexpr float kCardHeight = 1000, kCardHeightWithoutPolicy = 700;

    /// The application's version for the version line; the app sets it at start-up.
    static void SetApplicationVersion(std::string version) { _applicationVersion = std::move(version); }

    Engine::Task<> Init(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;
    Engine::Task<> BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;

    void OnMusicValueChanged(bool isOn);
    void OnHapticValueChanged(bool isOn);
    /// Opens the remote configuration's privacy-policy page in the browser: http(s) only, never through a shell.
    void OnPolicyButtonClick();
    void Close() { Hide(); }

private:
    static std::string PolicyUrl();
    static inline std::string _applicationVersion;
};

/// The settings screen's template.
Toolkit::UIView::UIView* BuildUISetting(Engine::GameObject& root);

}  // namespace Cadenzo
