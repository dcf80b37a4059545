#pragma once

#include "game/navigation/yes_no_popup_data.h"
#include "kit/views/ui_view.h"

#include <optional>

namespace Engine {
class Label;
}

namespace Cadenzo::UIMessageYesNoPopup {

/// The two-button message popup ("UIMessageYesNoPopup"); element 0 of its data is a `UIData`. It holds the data from
/// show to hide, so a tap after it has hidden runs nothing.
class UIMessageYesNoPopup final : public Toolkit::UIView::UIView {
public:
    Engine::Handle<Engine::Label> _titleText;
    Engine::Handle<Engine::Label> _yesText;
    Engine::Handle<Engine::Label> _noText;

    Engine::Task<> BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;
    Engine::Task<> AfterHide(Engine::CancellationToken token) override;
    void OnYesBtnClick();
    void OnNoBtnClick();

    bool HasData() const { return _uiData.has_value(); }

private:
    void RunThenHide(std::function<void()> UIData::* action);
    std::optional<UIData> _uiData;
};

/// The popup's template.
Toolkit::UIView::UIView* BuildUIMessageYesNoPopup(Engine::GameObject& root);

}  // namespace Cadenzo::UIMessageYesNoPopup
