/*
 * Draws points from the enclosing cube until one falls inside the sphere, which keeps them evenly
 * spread.
 */
#include "kit/samples/pools/item_spawn_sample.h"

namespace GameKit::PoolSample {

glm::vec3 InsideUnitSphere() {
    auto& random = Engine::Random::Shared();
    for (;;) {
        const glm::vec3 p(random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f));
        // (0.9, 0.9, 0) gives 1.62 and is drawn again; about half of the draws pass.
        if (glm::dot(p, p) <= 1.f) return p;
    }
}

}  // namespace GameKit::PoolSample
