#pragma once

#include "engine/core/task.h"
#include "kit/assets/enumeration.h"

#include <string>

namespace GameKit::FTUE {

/// The guiding panels, a class-based enumeration whose members each wait a second of game time when shown.
class FTUEGuidingPanel : public Enumeration {
public:
    static const FTUEGuidingPanel& DuetGuiding();
    static const FTUEGuidingPanel& LevelUp();
    static const FTUEGuidingPanel& FeatureUnlock();

    /// Completes at once for the base.
    virtual Engine::Task<> PerformShow() const { return Engine::Task<>::Completed(); }

protected:
    FTUEGuidingPanel(int id, std::string name) : Enumeration(id, std::move(name)) {}
};

}  // namespace GameKit::FTUE
