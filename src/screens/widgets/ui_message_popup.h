#pragma once

#include "game/navigation/message_popup_args.h"
#include "kit/views/ui_view.h"

#include <optional>

namespace Engine {
class Label;
}

namespace Cadenzo::UIMessagePopup {

/// The one-button message popup ("UIMessagePopup"); element 0 of its data is a `MessagePopupArgs`. Opened while it
/// is showing, it stays as it is and the second message is dropped.
class UIMessagePopup final : public Toolkit::UIView::UIView {
public:
    Engine::Handle<Engine::Label> titleText;
    Engine::Handle<Engine::Label> messageText;
    Engine::Handle<Engine::Label> okButtonText;

    Engine::Task<> BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;
    /// Runs the OK action when there is one, then hides the popup.
    void OnOkButtonClick();

private:
    std::optional<MessagePopupArgs> _args;
};

/// The popup's template.
Toolkit::UIView::UIView* BuildUIMessagePopup(Engine::GameObject& root);

}  // namespace Cadenzo::UIMessagePopup
