#pragma once

#include "engine/core/task.h"

#include <string>
#include <typeinfo>

namespace GameKit::FTUE {

/// The guiding panels, a class-based enumeration whose members each wait a second of game time when shown.
class FTUEGuidingPanel {
public:
    virtual ~FTUEGuidingPanel() = default;

    static const FTUEGuidingPanel& DuetGuiding();
    static const FTUEGuidingPanel& LevelUp();
    static const FTUEGuidingPanel& FeatureUnlock();

    int Id() const { return _id; }
    const std::string& Name() const { return _name; }
    bool operator==(const FTUEGuidingPanel& other) const { return typeid(*this) == typeid(other) && _id == other._id; }

    /// Completes at once for the base.
    virtual Engine::Task<> PerformShow() const { return Engine::Task<>::Completed(); }

protected:
    FTUEGuidingPanel(int id, std::string name) : _id(id), _name(std::move(name)) {}

private:
    int _id;
    std::string _name;
};

}  // namespace GameKit::FTUE
