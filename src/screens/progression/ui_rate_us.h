#pragma once

#include "kit/views/ui_view.h"

#include <functional>

namespace Cadenzo {

/// The rating prompt ("UIRateUs"): rate the game through the store's review, or leave feedback instead. Element 0 of
/// its data is the closed action (`std::function<void()>`); every way out runs it once, the feedback way through the
/// feedback form.
class UIRateUs final : public Toolkit::UIView::UIView {
public:
    Engine::Handle<Engine::GameObject> _blockScreen;
    std::function<void()> _onRatingClosed;

    Engine::Task<> BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;

    void OnRateUsButtonClick();
    void OnFeedbackButtonClick();
    void HideAndCallback();

private:
    static Engine::Task<> ReviewFlow(Engine::Handle<UIRateUs> self, std::function<void()> closed);
    void RunClosed();
    bool _answered = false;
};

Toolkit::UIView::UIView* BuildUIRateUs(Engine::GameObject& root);

}  // namespace Cadenzo
