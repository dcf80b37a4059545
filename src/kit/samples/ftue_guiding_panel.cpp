/*
 * Defines the three panels as private subclasses, each reached only through its accessor as a
 * reference to the base. All three share the same one-second wait, where the base would complete
 * at once.
 */
#include "kit/samples/ftue_guiding_panel.h"

namespace GameKit::FTUE {

namespace {
Engine::Task<> WaitOneSecond() { co_await Engine::Delay(1.0); }

class FTUEGuidingPanelDuet final : public FTUEGuidingPanel {
public:
    // The ids 0, 1 and 2 are written by hand in these constructors, so a new panel needs one not
    // yet taken.
    FTUEGuidingPanelDuet() : FTUEGuidingPanel(0, "DuetGuiding") {}
    Engine::Task<> PerformShow() const override { return WaitOneSecond(); }
};
class FTUEGuidingPanelLevelUp final : public FTUEGuidingPanel {
public:
    FTUEGuidingPanelLevelUp() : FTUEGuidingPanel(1, "LevelUp") {}
    Engine::Task<> PerformShow() const override { return WaitOneSecond(); }
};
class FTUEGuidingPanelFeatureUnlock final : public FTUEGuidingPanel {
public:
    FTUEGuidingPanelFeatureUnlock() : FTUEGuidingPanel(2, "FeatureUnlock") {}
    Engine::Task<> PerformShow() const override { return WaitOneSecond(); }
};
}  // namespace

const FTUEGuidingPanel& FTUEGuidingPanel::DuetGuiding() {
    // Built on the first call and kept until the program ends, so every call returns the same
    // object.
    static const FTUEGuidingPanelDuet member;
    return member;
}
const FTUEGuidingPanel& FTUEGuidingPanel::LevelUp() {
    static const FTUEGuidingPanelLevelUp member;
    return member;
}
const FTUEGuidingPanel& FTUEGuidingPanel::FeatureUnlock() {
    static const FTUEGuidingPanelFeatureUnlock member;
    return member;
}

}  // namespace GameKit::FTUE
