#pragma once

#include "engine/scene/component.h"
#include "game/player/feature_level.h"
#include "kit/views/ui_view.h"

namespace Engine {
class Image;
class Label;
class VisualStateSwitcher;
}  // namespace Engine

namespace Cadenzo {

class UIAvatar;

/// The top bar of the home shell ("UITopBar"): the player's avatar, level and star bar, the counters and the
/// settings button. It slides down into place on every real show.
class UITopBar final : public Toolkit::UIView::UIView {
public:
    static constexpr const char* HasCoinAHasSkipIt = "HasCoinAHasSkipIt";
    static constexpr const char* HasCoinANonSkipIt = "HasCoinANonSkipIt";
    static constexpr const char* NonCoinAHasSkipIt = "NonCoinAHasSkipIt";
    static constexpr const char* NonCoinANonSkipIt = "NonCoinANonSkipIt";
    static constexpr const char* HAS_LEVEL_UPGRADE = "Level";
    static constexpr const char* NON_LEVEL_UPGRADE = "NoLevel";
    /// Canvas units the bar starts above its place.
    static constexpr float kHiddenOffset = 400;

    // --- template data ---
    Engine::Handle<Engine::GameObject> topRectTransform;
    Engine::Handle<Engine::VisualStateSwitcher> visualState, levelVisualState;
    Engine::Handle<UIAvatar> avatar;
    float duration = 0.3f;

    Engine::Task<> BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;
    Engine::Task<> AfterShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;

    void SetUIState();
    void OnShowGuidingStar();
    void ShowOwnerProfile();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFeatureChanged(FeatureLevel);
};

/// The counters of the top bar: level, coins and skip-it items, and the settings button.
class TopMenu final : public Engine::Component {
public:
    Engine::Handle<Engine::Label> levelText, goldText, skipitText;

    void UpdateUI();
    void UpdateLevelUI(int level);
    void UpdateGoldUI(int gold);
    void UpdateSkipitUI(int skipit);
    void UpdateStarUI(int oldStar, int newStar) { UpdateLevelUI(0); }
    void OpenSetting();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The stars towards the next level: "{total} / {next}" and a bar.
class StarLevelUI final : public Engine::Component {
public:
    Engine::Handle<Engine::Label> txtStarLv;
    Engine::Handle<Engine::Image> imgStarFill;

    void UpdateStarUI(int star = 0);
    void OnTotalStarChanged(int oldStar, int newStar) { UpdateStarUI(newStar); }
    /// The bar's fill for a total between two levels' unlock values, clamped to 0..1; 0 when they are equal.
    static float Fill(int total, int currentUnlock, int nextUnlock);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

Toolkit::UIView::UIView* BuildUITopBar(Engine::GameObject& root);

}  // namespace Cadenzo
