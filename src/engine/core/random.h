#pragma once

#include <cstdint>
#include <span>
#include <utility>

namespace Engine {

/// A seedable pseudo-random source (xoshiro256**). The same seed gives the same sequence on every platform.
class Random final {
public:
    /// Seeded from the operating system's entropy.
    Random();
    explicit Random(std::uint64_t seed) { Reseed(seed); }

    void Reseed(std::uint64_t seed);

    std::uint64_t NextUInt64();
    /// An integer in [min, maxExclusive), without bias; min when the range is empty.
    int Range(int min, int maxExclusive);
    /// A float in [min, max], both ends included.
    float Range(float min, float max) { return min + (max - min) * Value01(); }
    /// A float in [0, 1], both ends included.
    float Value01();
    /// A double in [0, 1).
    double NextDouble();

    /// Fisher-Yates over any contiguous range.
    template <class T>
    void Shuffle(std::span<T> items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            const std::size_t j = std::size_t(Below(std::uint64_t(i)));
            using std::swap;
            swap(items[i - 1], items[j]);
        }
    }
    template <class C>
    void Shuffle(C& container) {
        Shuffle(std::span(container.data(), container.size()));
    }

    /// The game's shared source: gameplay variety, GUIDs. Seeded from entropy until SetSeed is called.
    static Random& Shared();
    /// Reseeds the shared source, as tests and the driver's --seed do.
    static void SetSeed(std::uint64_t seed) { Shared().Reseed(seed); }

private:
    std::uint64_t Below(std::uint64_t bound);
    std::uint64_t _state[4];
};

}  // namespace Engine
