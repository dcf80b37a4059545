#pragma once

#include "engine/scene/component.h"
#include "rhythm/core/interface_reference.h"

#include <vector>

namespace Engine {
class GameObject;
class ParticleSystem;
}  // namespace Engine

namespace Cadenzo {

class ScoreCaculatorModule;
enum class PerfectLevel;

/// The judgement text that flashes after every scored hit: one particle system per judgement, best first; a new
/// judgement cuts off the previous one.
class WowTextUI final : public Engine::Component {
public:
    void Setup(RhythmTile::Core::InterfaceReference<ScoreCaculatorModule> scoring,
               std::vector<Engine::ParticleSystem*> wowTexts);
    /// Stops every system and plays the one of `level` (-1: none).
    void Show(int level);
    /// The game's judgement text on a board object "Judgement" under `parent`: "PERFECT+", "PERFECT" and "GREAT",
    /// each a word `wordSize` world units wide that swells in and floats up as it fades, drawn on `sortingLayer`.
    static WowTextUI& Build(Engine::GameObject& parent,
                            RhythmTile::Core::InterfaceReference<ScoreCaculatorModule> scoring, int sortingLayer,
                            float wordSize = 2.2f);
    /// How far the longest word reaches either side of the object's centre at its largest, for a `wordSize`.
    static float HalfWidthAtSwell(float wordSize);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnPerfect(PerfectLevel level);

    RhythmTile::Core::InterfaceReference<ScoreCaculatorModule> _scoreCaculatorModule;
    RhythmTile::Core::InterfaceReference<ScoreCaculatorModule> _subscribed;
    std::vector<Engine::ParticleSystem*> wowTexts;
};

}  // namespace Cadenzo
