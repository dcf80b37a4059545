#pragma once

#include "kit/guide/ftue_guiding_target.h"
#include "kit/views/ui_view.h"

#include <functional>
#include <string>
#include <vector>

namespace Cadenzo {

/// A guide popup that lifts the screen elements carrying its target id above every screen, pops its panel in, and
/// on OK pops it out, runs the optional action of element 0 of its data and puts the elements back.
class UIGuidingPopup : public Toolkit::UIView::UIView {
public:
    /// The panel that pops in and out.
    Engine::Handle<Engine::GameObject> _popUpGuideTransform;
    /// The guiding-target id of the elements to lift.
    std::string _targetId;
    /// Run once the panel has popped out, before the elements are put back.
    std::function<void()> _onShowComplete;

    Engine::Task<> BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;
    Engine::Task<> AfterShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;
    Engine::Task<> BeforeHide(Engine::CancellationToken token) override;

    Engine::Task<> ShowPopUpGuide();
    void OnOkBtnClick() { Hide(); }
    /// The elements lifted by the current show.
    const std::vector<Engine::Handle<GameKit::FTUE::FTUEGuidingTarget>>& CachedTargets() const {
        return _cachedTargetSet;
    }

    /// The player's level, song starts, songs ever bought or played and the level's star threshold.
    struct GuideFacts {
        int userLevel = 0, songPlay = 0, songUniquePlay = 0, starsRequired = 0;
    };
    static GuideFacts CurrentFacts();

protected:
    /// The guide's report: sent before the guide is visible, or after the pop-in has started.
    virtual void ReportBeforeShow() {}
    virtual void ReportAfterShow() {}

private:
    std::vector<Engine::Handle<GameKit::FTUE::FTUEGuidingTarget>> _cachedTargetSet;
};

/// The star guide ("UIGuidingStar"), opened by the top bar: what stars and levels are. Sends "level_click".
class UIGuidingStar final : public UIGuidingPopup {
protected:
    void ReportAfterShow() override;
};

/// The duet-mode guide ("UIGuidingDuetMode"): what unlocks duet mode. Sends "duet_mode_click".
class UIGuidingDuetMode final : public UIGuidingPopup {
protected:
    void ReportBeforeShow() override;
};

Toolkit::UIView::UIView* BuildUIGuidingStar(Engine::GameObject& root);
Toolkit::UIView::UIView* BuildUIGuidingDuetMode(Engine::GameObject& root);

}  // namespace Cadenzo
