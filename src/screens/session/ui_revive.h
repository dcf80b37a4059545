#pragma once

#include "engine/core/event.h"
#include "engine/graphics/color.h"
#include "game/gameplay/revive_result.h"
#include "kit/views/ui_view.h"

#include <string>

namespace Engine {
class GameObject;
class Label;
class VisualStateSwitcher;
}  // namespace Engine

namespace Cadenzo {

class UICountDown;
class UISkipItReplacerOnRivive;

/// "UIRevive": the offer after a miss with no heart left. One revive for coins or a rewarded video (a skip-it
/// item when the ad rules spend one instead), five seconds to choose. Element 0 of its data is the `ReviveAnswer`
/// (may be empty), element 1 the price as an int. It answers once per show and closes itself; it never changes a
/// balance: the receiver pays the coins and the ad rules spend the item.
class UIRevive final : public Toolkit::UIView::UIView {
public:
    /// The states of the pay buttons.
    static constexpr const char* COIN = "Coin";
    static constexpr const char* COIN_AD = "CoinAd";
    static constexpr const char* AD = "Ad";
    /// Seconds to choose.
    static constexpr int kCountDown = 5;
    /// Seconds before the decline button shows.
    static constexpr double kNoThanksDelay = 3.0;

    /// Whole seconds left, at each new number of every show's countdown; the figure's animation listens.
    static Engine::Event<int>& OnCountDownChanged() {
        static Engine::Event<int> event;
        return event;
    }

    // --- the template's parts ---
    Engine::Handle<Engine::Label> _goldText;
    Engine::Color _goldTextMaterial;
    Engine::Color _goldTextNotEnoughMaterial;
    Engine::Handle<UICountDown> _countDown;
    Engine::Handle<Engine::VisualStateSwitcher> _btnState;
    /// The ad button's skip-it look, set by the popup at each refresh.
    Engine::Handle<UISkipItReplacerOnRivive> _skipItReplacerOnRivive;
    Engine::Handle<Engine::GameObject> _oldDim;
    Engine::Handle<Engine::GameObject> _abDimDim;
    Engine::Handle<Engine::VisualStateSwitcher> _vsABAd;
    Engine::Handle<Engine::GameObject> _ctaHint;
    Engine::Handle<Engine::Label> _ctaHintText;
    Engine::Handle<Engine::GameObject> _noThanksButton;

    Engine::Task<> BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;
    Engine::Task<> AfterShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;

    void OnBuyButtonClick();
    void OnAdButtonClick();
    void OnSkip();

    int Price() const { return _price; }
    bool CanRevive() const { return _canRevive; }

private:
    void UpdatePriceAndStates();
    void ShowCtaHint();
    void Answer(const ReviveResult& result);
    Engine::Task<> ShowNoThanksLater(int show);

    ReviveAnswer onReviveCallback;
    int _price = 0;
    bool _canRevive = false;
    /// This show has answered or declined: later taps and ad results change nothing.
    bool _answered = true;
    /// Counts the shows, so that an ad result of an earlier show is dropped.
    int _show = 0;
};

/// The popup's template.
Toolkit::UIView::UIView* BuildUIRevive(Engine::GameObject& root);

}  // namespace Cadenzo
