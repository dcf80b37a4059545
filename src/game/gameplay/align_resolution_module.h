#pragma once

#include "game/board/board_game_logic.h"
#include "game/gameplay/game_mode.h"
#include "rhythm/core/module_bases.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

namespace Cadenzo {

class CoreLoopContextFlow;

/// Fits the track to the screen: the screen's aspect against the layout's reference, combined with the remote
/// board proportions of the mode. Widens the track's window before the core lays the lanes out.
class AlignResolutionModule final : public RhythmTile::Core::ModuleBeforeRhythmInitScriptableObject,
                                    public IResolutionScale {
public:
    /// `baseResolution`: the layout's reference width and height. The screen size is read at Init from the
    /// render size unless set.
    AlignResolutionModule(CoreLoopContextFlow* flow, glm::vec2 baseResolution)
        : _coreLoopContextFlow(flow), _baseResolution(baseResolution) {}

    /// Pixels; overrides the render size (tests).
    void SetScreenSize(glm::vec2 pixels) { _screenSize = pixels; }
    /// Takes the mode from here instead of the song session (a scene that plays outside a run).
    void SetModeSource(std::function<GameMode()> source) { _modeSource = std::move(source); }

    const std::string& ModuleName() const override;
    const std::vector<std::string>* ModuleRegisterList() const override { return nullptr; }
    Engine::Task<> Init(RhythmTile::Core::RhythmCore& rhythmCore) override;
    void Shutdown() override {}
    void ModuleRegister(std::string_view, const RhythmTile::Core::ModuleReference&) override {}

    float GetScaleFactor(ScaleType scaleType) const override;
    float ScaleFactorUniform() const override { return _scaleFactorUniform; }
    float GetDeathZoneAdd() const override { return _deathZoneAdd; }
    float GetFrameDisRatio() const { return _frameDisRatio; }
    bool Initialized() const override { return IsInited(); }

private:
    CoreLoopContextFlow* _coreLoopContextFlow;
    std::function<GameMode()> _modeSource;
    glm::vec2 _baseResolution;
    glm::vec2 _screenSize{0};
    float _scaleFactorUniform = 1;
    float _blockScale = 1, _laneScale = 1, _frameScale = 1, _deathZoneAdd = 0, _frameDisRatio = 1;
};

}  // namespace Cadenzo
