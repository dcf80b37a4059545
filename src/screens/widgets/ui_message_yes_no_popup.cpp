#include "screens/widgets/ui_message_yes_no_popup.h"

#include "engine/ui/label.h"

namespace Cadenzo::UIMessageYesNoPopup {

Engine::Task<> UIMessageYesNoPopup::BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken) {
    if (const auto* data = args.TryGet<UIData>(0)) {
        _uiData = *data;
        if (_titleText) _titleText->SetText(data->title);
        if (_yesText) _yesText->SetText(data->yesText);
        if (_noText) _noText->SetText(data->noText);
    }
    return Engine::Task<>::Completed();
}

Engine::Task<> UIMessageYesNoPopup::AfterHide(Engine::CancellationToken) {
    _uiData.reset();
    return Engine::Task<>::Completed();
}

void UIMessageYesNoPopup::OnYesBtnClick() { RunThenHide(&UIData::onYes); }
void UIMessageYesNoPopup::OnNoBtnClick() { RunThenHide(&UIData::onNo); }

void UIMessageYesNoPopup::RunThenHide(std::function<void()> UIData::* action) {
    // A copy runs: the action may hide this popup or open it with other data, which drops the record holding it.
    const std::function<void()> run = _uiData ? (*_uiData).*action : nullptr;
    if (run) run();
    Hide();
}

}  // namespace Cadenzo::UIMessageYesNoPopup
