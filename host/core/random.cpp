#include "host/core/random.hpp"

namespace host {
namespace {
std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::reseed(std::uint64_t seed) {
    std::uint64_t x = seed;
    state_[0] = splitMix(x);
    state_[1] = splitMix(x);
}

// xorshift128+: a fixed algorithm, so a seed gives the same numbers on every platform and library.
std::uint64_t Random::next() {
    std::uint64_t s1 = state_[0];
    const std::uint64_t s0 = state_[1];
    state_[0] = s0;
    s1 ^= s1 << 23;
    state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return state_[1] + s0;
}

int Random::range(int a, int b) {
    if (b <= a) return a;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(a + static_cast<std::int64_t>(next() % span));
}

float Random::value() {
    // 24 bits over 2^24 - 1 steps reaches both 0 and 1.
    return static_cast<float>(next() >> 40) / 16777215.0f;
}

float Random::range(float a, float b) {
    return a + (b - a) * value();
}

}  // namespace host
