#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Label;
}

namespace Cadenzo {

/// A profile's medal counts and its number of perfect scores.
class UIProfileMedals final : public Engine::Component {
public:
    Engine::Handle<Engine::Label> _diamondText, _platinumText, _goldText, _scorePerfectCountText;

    void Init(int diamond, int platinum, int gold, int scorePerfectCount);
};

}  // namespace Cadenzo
