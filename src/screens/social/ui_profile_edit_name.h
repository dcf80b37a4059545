#pragma once

#include "engine/animation/tween.h"
#include "kit/views/ui_view.h"

#include <glm/vec2.hpp>

#include <optional>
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
    /// Shaken when a name is refused.
    Engine::Handle<Engine::GameObject> invalidNameShake;

    Engine::Task<> BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;
    void OnApplyButtonClick();
    void OnCloseButtonClick() { Hide(); }

    /// Against the player's current name (letter case ignored) and the length rule.
    static FailedReason ValidateName(const std::string& name, const std::string& currentName);

private:
    Engine::Task<> UpdateUserName(std::string name);
    void PlayInvalidNameAnimation();
    void SetInvalidNameAndColor(FailedReason reason);
    void SetNormalNameAndColor();
    void ShowBlockingUI(bool show);

    Engine::TweenPtr _invalidNameShakeTween;
    std::optional<glm::vec2> _shakeRest;  ///< where the shaken object stands when still
};

Toolkit::UIView::UIView* BuildUIProfileEditName(Engine::GameObject& root);

}  // namespace Cadenzo
