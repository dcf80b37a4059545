/*
 * Shows a list of tutorial cards one at a time, with each card a separate show of the same popup.
 * A show takes the first card from the queue, turns on the matching row, starts its animation and
 * logs it. When the popup has hidden, the rest of the queue is handed to a delayed push of a new
 * show, so the list shrinks by one each time until it is empty.
 */
#include "screens/session/ui_tutorial_popup.h"

#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/analytics/analytic_event_funnel.h"
#include "game/analytics/dovetrail_event.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/navigation/game_ui_manager.h"
#include "game/navigation/ui_view_name.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "screens/session/session_song_group.h"
#include "screens/session/ui_tutorial_animation.h"

namespace Cadenzo::UITutorialPopup {

namespace {
CountGroup SongCounts() {
    CountGroup counts;
    if (auto* api = UserDataAPI::Static()) {
        counts.songCount = api->Profile().TotalSongStarted();
        counts.songUniqueCount = api->Profile().TotalSongStartedUnique();
    }
    return counts;
}
// Outside a song session this gives an empty group, so a card can still be logged.
SongGroup CurrentSong() {
    auto* flow = CoreLoopContextFlow::Instance();
    return flow && flow->SongSessionContext() ? SessionSongGroup(*flow->SongSessionContext()) : SongGroup{};
}
}  // namespace

Engine::Task<> UITutorialPopup::BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken) {
    // Cards are added to whatever the queue holds, which is why the hide has to leave it empty.
    if (const auto* cards = args.TryGet<TutorialList>(0))
        for (TutorialType card : *cards) _tutorialQueue.push_back(card);
    if (_tutorialQueue.empty()) {
        // Nothing to teach: close rather than stand open with no card, which a waiter would wait on for ever.
        Hide();
        co_return;
    }
    const TutorialType first = _tutorialQueue.front();
    _tutorialQueue.pop_front();
    ShowCard(first);
}

void UITutorialPopup::ShowCard(TutorialType type) {
    _currentTutorialType = type;
    if (_gesture) _gesture->kind = type;
    const Engine::Canvas* canvas = GetCanvas();
    for (TutorialData& row : _tutorialDatas) {
        const bool match = row.type == type;
        if (row.tutorial) row.tutorial->GetGameObject().SetActive(match);
        if (!match) continue;
        if (row.tutorial) {
            // One above the popup's own canvas, so the card's separate canvas draws over the
            // panel; with no popup canvas the order is 1.
            row.tutorial->SetOrder((canvas ? canvas->SortingOrder() : 0) + 1);
            row.tutorial->PlayTutorialAnimation();
        }
        if (_tutorialText) _tutorialText->SetText(row.tutorialText);
    }
    switch (type) {
        case TutorialType::Long:
            AnalyticEventFunnel::LogTutorialLong(static_cast<float>(Engine::Time::UnscaledTimeSinceStart()));
            break;
        case TutorialType::Normal:
            AnalyticEventFunnel::LogTutorialSingle(static_cast<float>(Engine::Time::UnscaledTimeSinceStart()));
            break;
        case TutorialType::Swipe:
            AnalyticEventFunnel::LogTutorialSwipe(CurrentSong(), SongCounts());
            break;
        case TutorialType::ZigZag:
            AnalyticEventFunnel::LogTutorialZigzag(CurrentSong(), SongCounts());
            break;
        case TutorialType::None:
            break;
    }
    DovetrailEvent::LogNuGuide("6");
}

void UITutorialPopup::OnGotItButtonClick() { Hide(); }

Engine::Task<> UITutorialPopup::AfterHide(Engine::CancellationToken) {
    // With Normal and Long given, the first show leaves Long in the queue. It moves to a local
    // list here and the queue is cleared, or the next show would add Long to the old entry and
    // teach it twice.
    TutorialList next(_tutorialQueue.begin(), _tutorialQueue.end());
    _currentTutorialType = TutorialType::None;
    _tutorialQueue.clear();
    if (!next.empty()) ShowNextCards(std::move(next)).Forget();
    co_return;
}

Engine::Task<> UITutorialPopup::ShowNextCards(TutorialList cards) {
    // The list is taken by value because this coroutine outlives the call that started it.
    co_await Engine::Delay(kChainDelay);
    if (auto* views = GameUIManager::Instance()) views->PushView(std::string(UIViewName::UITutorialPopup), {cards});
}

}  // namespace Cadenzo::UITutorialPopup
