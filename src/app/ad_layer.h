#pragma once

namespace Engine {
class Scene;
}

namespace Cadenzo {

class CoreLoopContextFlow;

/// The ad layer on the persistent scene: the mediation service (house ads unless the settings say otherwise), the
/// ad service and its facade, app-open ads, the ad analytics and the house-ad drawing; started at once. The ad-break
/// table is a start-up service (see `BuildStartUp`).
/// The end of every song of `flow` lets a new player's first app-open ad load, and asks for the interstitial.
void BuildAdLayer(Engine::Scene& persistent, CoreLoopContextFlow& flow);

}  // namespace Cadenzo
