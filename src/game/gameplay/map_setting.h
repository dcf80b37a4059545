#pragma once

#include "engine/core/fields.h"

#include <vector>

namespace Cadenzo {

/// One group of lanes: evenly spaced between two anchors that scale with the screen unless fixed, then shifted.
struct MapSetting final {
    float _leftAnchor = -1;
    float _rightAnchor = 1;
    int _laneNumber = 2;
    bool _fixedLeft = false;
    bool _fixedRight = false;
    float _scaleFactor = 1;
    float _offset = 0;

    float LeftAnchor() const { return _leftAnchor * (_fixedLeft ? 1.f : _scaleFactor) + _offset; }
    float RightAnchor() const { return _rightAnchor * (_fixedRight ? 1.f : _scaleFactor) + _offset; }
    float Center() const { return (LeftAnchor() + RightAnchor()) / 2; }
    void SetScaleFactor(float scaleFactor) { _scaleFactor = scaleFactor; }
    void SetOffset(float offset) { _offset = offset; }
    /// The lane positions, left to right; empty for no lanes, the centre for a single lane.
    std::vector<float> GetLanes() const;

    static constexpr auto Fields() {
        using T = MapSetting;
        return Engine::Fields(
            Engine::Field("_leftAnchor", &T::_leftAnchor), Engine::Field("_rightAnchor", &T::_rightAnchor),
            Engine::Field("_laneNumber", &T::_laneNumber), Engine::Field("_fixedLeft", &T::_fixedLeft),
            Engine::Field("_fixedRight", &T::_fixedRight), Engine::Field("_scaleFactor", &T::_scaleFactor),
            Engine::Field("_offset", &T::_offset));
    }
};

/// The swipe threshold and the drag factors of a run.
struct TouchConfig final {
    /// World units of upward drag in one frame beyond which the frame is a swipe.
    float swipeSencitive = 0.12f;
    float dragSencitiveNormal = 1.15f;
    float dragSencitiveDuet = 1.15f;

    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("swipeSencitive", &TouchConfig::swipeSencitive),
                              Engine::Field("dragSencitiveNormal", &TouchConfig::dragSencitiveNormal),
                              Engine::Field("dragSencitiveDuet", &TouchConfig::dragSencitiveDuet));
    }
};

}  // namespace Cadenzo
