#pragma once
// The one seeded generator: the same seed gives the same run.
#include <cstdint>

namespace host {

class Random {
  public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);
    // An integer in [a, b); a when b <= a.
    int range(int a, int b);
    // A float in [a, b], both ends included.
    float range(float a, float b);
    // A float in [0, 1].
    float value();
    std::uint64_t next();

  private:
    std::uint64_t state_[2];
};

}  // namespace host
