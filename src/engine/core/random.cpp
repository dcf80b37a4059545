/*
 * Expands one 64-bit seed into four state words and derives the integers, floats and doubles from
 * a single generator step over them. Each draw changes the state, so the order of calls on an
 * instance decides what each call gets.
 */
#include "engine/core/random.h"

#include <random>

namespace Engine {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

Random::Random() {
    std::random_device device;
    Reseed(std::uint64_t(device()) << 32 ^ device());
}

void Random::Reseed(std::uint64_t seed) {
    // SplitMix advances seed by reference, so the four words differ and cannot all be zero, a
    // state the generator would never leave.
    for (auto& s : _state) s = SplitMix(seed);
}

std::uint64_t Random::NextUInt64() {
    const std::uint64_t result = Rotl(_state[1] * 5, 7) * 9;
    const std::uint64_t t = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = Rotl(_state[3], 45);
    return result;
}

std::uint64_t Random::Below(std::uint64_t bound) {
    // Rejection of the short last stretch keeps every value equally likely.
    const std::uint64_t limit = -bound % bound;
    for (;;) {
        const std::uint64_t x = NextUInt64();
        // For bound 10 the limit is 2^64 mod 10 = 6: draws 0 to 5 are discarded, which leaves a
        // multiple of ten. The bound must not be 0.
        if (x >= limit) return x % bound;
    }
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened before subtracting, because INT_MIN to INT_MAX spans more than an int holds.
    const std::uint64_t span = std::uint64_t(std::int64_t(maxExclusive) - min);
    return int(std::int64_t(min) + std::int64_t(Below(span)));
}

float Random::Value01() { return float(NextUInt64() >> 40) / float((1u << 24) - 1); }

double Random::NextDouble() { return double(NextUInt64() >> 11) * 0x1.0p-53; }

Random& Random::Shared() {
    static Random shared;
    return shared;
}

}  // namespace Engine
