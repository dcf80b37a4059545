#include "screens/widgets/ui_message_popup.h"

#include "engine/core/log.h"
#include "engine/ui/label.h"

namespace Cadenzo::UIMessagePopup {

Engine::Task<> UIMessagePopup::BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken) {
    if (const auto* given = args.TryGet<MessagePopupArgs>(0)) {
        _args = *given;
    } else {
        // Opened without its arguments: an empty message that only closes.
        Engine::Log::Warning("[UIMessagePopup] opened without its arguments");
        _args = MessagePopupArgs{{}, {}, "OK", {}};
    }
    if (titleText) titleText->SetText(_args->Title);
    if (messageText) messageText->SetText(_args->Message);
    if (okButtonText) okButtonText->SetText(_args->OkButtonText);
    return Engine::Task<>::Completed();
}

void UIMessagePopup::OnOkButtonClick() {
    // A copy runs: the action may open this popup again, which replaces the arguments that hold it.
    const std::function<void()> onOk = _args ? _args->OnOk : nullptr;
    if (onOk) onOk();
    Hide();
}

}  // namespace Cadenzo::UIMessagePopup
