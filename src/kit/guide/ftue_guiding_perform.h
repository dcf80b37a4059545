#pragma once

#include "engine/core/life.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace GameKit::FTUE {

class FTUEGuidingTarget;

/// One guiding step of a popup: plays its entry, waits until the player completes it (the popup's button calls
/// DoCompletePerform), plays its exit and puts itself away, while the UI elements with its target id are lifted
/// above the popup. Derived steps override CanPerformByConfig, Guiding and AfterGuiding.
class FTUEGuidingPerform : public Engine::Component {
public:
    /// Run when the step is completed; cleared when the step hides.
    std::function<void()> OnPerformComplete;

    /// The id of the UI elements this step lifts.
    const std::string& TargetId() const { return _targetId; }
    void SetTargetId(std::string targetId) { _targetId = std::move(targetId); }

    /// Whether the step has something to show for this level reward (the level-reward table's row, passed on
    /// unread); a step may also prepare its view here. The base answers true.
    virtual bool CanPerformByConfig(const std::any& config) { return true; }
    /// Runs the step. Destroying the step's object while it waits ends it as cancelled, without its exit.
    virtual Engine::Task<> Perform();
    virtual void DoCompletePerform();

    bool IsGuidingComplete() const { return _isGuidingComplete; }
    /// The elements currently lifted by this step.
    std::vector<FTUEGuidingTarget*> CachedTargets() const;

protected:
    /// The entry; completes at once by default.
    virtual Engine::Task<> Guiding() { return Engine::Task<>::Completed(); }
    /// The exit; completes at once by default.
    virtual Engine::Task<> AfterGuiding() { return Engine::Task<>::Completed(); }
    virtual void DoHide();

private:
    std::string _targetId;
    std::vector<Engine::Handle<FTUEGuidingTarget>> _cachedTargetSet;
    bool _isGuidingComplete = false;
};

}  // namespace GameKit::FTUE
