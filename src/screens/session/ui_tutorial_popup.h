#pragma once

#include "game/navigation/tutorial_type.h"
#include "kit/views/ui_view.h"

#include <deque>
#include <string>
#include <vector>

namespace Engine {
class Label;
}

namespace Cadenzo {

class UITutorialAnimation;
class UITutorialGesture;

namespace UITutorialPopup {

/// One card of the popup's template: the tile kind it teaches, its moving picture and the line under it.
struct TutorialData {
    TutorialType type = TutorialType::None;
    Engine::Handle<UITutorialAnimation> tutorial;
    std::string tutorialText;
};

/// "UITutorialPopup": one animated card per tile kind, shown one after another. Element 0 of its data is a
/// `TutorialList`; the first card shows at once and each further one comes as a new show of the popup, shortly
/// after the previous one has hidden. A card closes on its button or when the player performs its gesture.
class UITutorialPopup final : public Toolkit::UIView::UIView {
public:
    /// Seconds between a card's hide and the next card's show.
    static constexpr double kChainDelay = 0.1;

    std::vector<TutorialData> _tutorialDatas;
    Engine::Handle<Engine::Label> _tutorialText;
    /// The touch area over the cards, told which gesture the card on show teaches.
    Engine::Handle<UITutorialGesture> _gesture;

    Engine::Task<> BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;
    Engine::Task<> AfterHide(Engine::CancellationToken token) override;

    void OnGotItButtonClick();

    TutorialType CurrentTutorialType() const { return _currentTutorialType; }

private:
    void ShowCard(TutorialType type);
    Engine::Task<> ShowNextCards(TutorialList cards);

    TutorialType _currentTutorialType = TutorialType::None;
    std::deque<TutorialType> _tutorialQueue;
};

/// The popup's template.
Toolkit::UIView::UIView* BuildUITutorialPopup(Engine::GameObject& root);

}  // namespace UITutorialPopup
}  // namespace Cadenzo
