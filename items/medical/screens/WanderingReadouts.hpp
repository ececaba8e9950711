#pragma once
// The numbers of a medical screen that wander: each starts at a random integer of its own range and, at a
// fixed period, moves by a bounded random step, clamped to the screen's bounds. Stopped, they read 0.
#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

#include "host/core/random.hpp"

class WanderingReadouts {
  public:
    // The random start of one readout: an integer in [from, to).
    struct StartRange {
        int from = 0;
        int to = 0;
    };
    // What every readout of one screen shares: its bounds, its step (an integer in [stepFrom, stepTo)) and
    // the seconds between steps.
    struct Rule {
        int min = 0;
        int max = 99;
        int stepFrom = -2;
        int stepTo = 3;
        float period = 0.2f;
    };

    WanderingReadouts(Rule rule, std::initializer_list<StartRange> starts);

    // Every readout takes a random start, in order; the step timer restarts.
    void Start(host::Random& random);
    // Every readout reads 0; the step timer restarts.
    void Zero();
    // The step timer advances; when it reaches the period it restarts and every readout steps. True when
    // they stepped (the screen then redraws).
    bool Advance(float deltaTime, host::Random& random);
    // Every readout in turn moves by a random step, clamped to the bounds.
    void Step(host::Random& random);

    std::span<const int> Values() const { return nums; }
    int Value(std::size_t i) const { return nums[i]; }
    std::size_t Count() const { return nums.size(); }

    // Seconds since the last step.
    float timer = 0.0f;

  private:
    Rule rule;
    std::vector<StartRange> starts;
    std::vector<int> nums;
};
