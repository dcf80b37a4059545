#pragma once

#include "rhythm/core/module_bases.h"

#include <memory>
#include <string>
#include <vector>

namespace Cadenzo {

class TouchSensitivityFlow;

/// Puts the calibration scene's built-in chart of the calibrated mode on the rhythm core. No audio, no effect
/// notes, no speed table: the chart is only there to be played with the figure.
class ContentTouchSensitivityLoader final : public RhythmTile::Core::ModuleBeforeRhythmInitMono {
public:
    // Scene data.
    std::shared_ptr<TouchSensitivityFlow> _touchSensitivityFlow;
    /// The charts, in the song chart format.
    std::string _contentSingle;
    std::string _contentDuet;

    const std::string& ModuleName() const override;
    const std::vector<std::string>* ModuleRegisterList() const override { return nullptr; }
    /// A chart that cannot be read fails the installation (the charts ship with the game).
    Engine::Task<> Init(RhythmTile::Core::RhythmCore& rhythmCore) override;
    void Shutdown() override {}
    void ModuleRegister(std::string_view, const RhythmTile::Core::ModuleReference&) override {}

private:
    std::weak_ptr<RhythmTile::Core::RhythmCore> _rhythmCore;
};

}  // namespace Cadenzo
