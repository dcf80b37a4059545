#pragma once

namespace Engine {
class Scene;
}

namespace Cadenzo {

/// The ad layer on the persistent scene: the mediation service (house ads unless the settings say otherwise), the
/// ad service and its facade, app-open ads, ad breaks, the ad analytics and the house-ad drawing; started at once.
void BuildAdLayer(Engine::Scene& persistent);

}  // namespace Cadenzo
