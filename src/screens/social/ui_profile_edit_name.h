#pragma once

#include "kit/views/ui_view.h"

#include <string>

namespace Engine {
class GameObject;
class InputField;
class Label;
}  // namespace Engine

namespace Cadenzo {

/// The name editor ("UIProfileEditName"): one field; the name is checked here, then the profile takes it with the
/// next number for it. Closes on success; when the counter cannot be reached it says so and stays open.
class UIProfileEditName final : public Toolkit::UIView::UIView {
public:
    enum class FailedReason { None = 0, InvalidName = 1, SameName = 2 };
    static constexpr std::string_view MESSAGE_SAME_NAME = "The name you entered is already in use.";

    Engine::Handle<Engine::InputField> inputFieldName;
    Engine::Handle<Engine::Label> messageText;
    Engine::Handle<Engine::GameObject> blockingUI;

    Engine::Task<> BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;
    void OnApplyButtonClick();
    void OnCloseButtonClick() { Hide(); }

    /// Against the player's current name (letter case ignored) and the length rule.
    static FailedReason ValidateName(const std::string& name, const std::string& currentName);

private:
    Engine::Task<> UpdateUserName(std::string name);
    void SetInvalidNameAndColor(FailedReason reason);
    void SetNormalNameAndColor();
    void ShowBlockingUI(bool show);
};

Toolkit::UIView::UIView* BuildUIProfileEditName(Engine::GameObject& root);

}  // namespace Cadenzo
