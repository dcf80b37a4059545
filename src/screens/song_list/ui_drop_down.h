#pragma once

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "kit/widgets/ui_tab_group.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class CanvasGroup;
class Label;
}  // namespace Engine
namespace GameKit {
class UITab;
}

namespace Cadenzo {

/// A small drop-down of the search bar: a header that shows the chosen value and opens a list of tabs. The list
/// fades in and grows to its full height, or fades out and shrinks to nothing, and says so once it has.
class UIDropDown final : public Engine::Component {
public:
    /// Seconds of opening and of closing.
    static constexpr float kTweenSeconds = 0.3f;
    /// Seconds of the closing at creation.
    static constexpr float kFirstCloseSeconds = 0.01f;

    // --- template data ---
    std::vector<Engine::Handle<GameKit::UITab>> tabs;
    Engine::Handle<Engine::Label> _textSortNameType;
    /// The box of the list: it clips the tabs and its height is what its layout group gives it.
    Engine::Handle<Engine::GameObject> options;
    /// Fades the list.
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    /// Height of the open list, canvas units.
    float _height = 96;

    Engine::Event<const std::string&> OnValueChanged;
    /// Raised when the list has finished growing, or shrinking.
    Engine::Event<> OnDropdownOpened, OnDropdownClosed;

    /// The header's click: opens when closed, closes when open.
    void Toggle() { _isOpen ? Close() : Open(); }
    void Open();
    void Close();
    bool IsOpen() const { return _isOpen; }
    /// The list's current height (0 closed, `_height` open).
    float CurrentHeight() const { return _shownHeight; }
    void SetValueWithoutNotify(const std::string& value);

protected:
    void Awake() override;

private:
    void OnTabSelected(const std::string& tabId);
    /// Fades to `alpha` and grows or shrinks to `to` over `seconds`, then runs `done`.
    void Animate(float alpha, float to, float seconds, std::function<void()> done);
    void Show(float alpha, float shownHeight);

    GameKit::UITabGroup _group;
    bool _isOpen = false;
    float _shownAlpha = 1, _shownHeight = 0;
    Engine::TweenPtr _tween;
};

}  // namespace Cadenzo
