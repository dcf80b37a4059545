/*
 * Steps particle systems by hand, with no frame loop, so that counts and positions depend only on
 * the settings, the seed and the time simulated. Emission, expiry and the cap are checked by
 * counting, and the seed by comparing collected vertices.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(ParticleSystem, RateBurstsLifetimeAndTheCap) {
    Scene scene("particles");
    auto& object = scene.CreateObject("fx");
    auto& ps = object.AddComponent<ParticleSystem>();
    auto& s = ps.GetSettings();
    s.playOnAwake = false;
    s.rateOverTime = 10;
    s.lifetime = {0.5f};
    s.duration = 1;
    s.looping = false;
    s.bursts = {{0.25f, 7}};
    s.startSpeed = {1.0f, 3.0f};
    s.gravity = {0, -10};
    ps.SetSeed(7);
    ps.Play();
    // The step of 1/16 s is exact in binary, so the sums of time carry no rounding error.
    for (int i = 0; i < 5; ++i) ps.Simulate(0.0625f);  // 0.3125 s: 3 from the rate, 7 from the burst
    EXPECT_EQ(ps.ParticleCount(), 10);
    for (int i = 0; i < 11; ++i) ps.Simulate(0.0625f);  // 1 s: only those of the last half second live
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_EQ(ps.ParticleCount(), 5);
    // 0.6 s is longer than the lifetime, and emission has ended.
    ps.Simulate(0.6f);
    EXPECT_EQ(ps.ParticleCount(), 0);

    // The cap holds for direct emission too: 4 of the 50 appear.
    s.maxParticles = 4;
    ps.Emit(50);
    EXPECT_EQ(ps.ParticleCount(), 4);
    ps.Clear();
    EXPECT_EQ(ps.ParticleCount(), 0);
}

TEST(ParticleSystem, SameSeedSameParticles) {
    Scene scene("particles");
    const auto& camera = scene.CreateObject("camera").AddComponent<Camera>();
    auto make = [&](std::uint32_t seed) {
        auto& ps = scene.CreateObject("fx").AddComponent<ParticleSystem>();
        ps.GetSettings().startSpeed = {1.0f, 5.0f};
        ps.GetSettings().shape = ParticleShape::Cone;
        ps.SetSeed(seed);
        ps.Emit(20);
        ps.Simulate(0.1f);
        DrawList list;
        ps.Collect(list, camera);
        return std::vector<Vertex>(list.Vertices().begin(), list.Vertices().end());
    };
    const auto a = make(3), b = make(3), c = make(4);
    // Twenty particles of four vertices each; index 5 belongs to the second particle.
    ASSERT_EQ(a.size(), 80u);
    EXPECT_EQ(a[5].position, b[5].position);
    EXPECT_NE(a[5].position, c[5].position);
}

}  // namespace
}  // namespace Engine
