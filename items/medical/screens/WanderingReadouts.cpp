/*
 * Holds integers that Start or Zero sets and that Advance moves by random steps whenever its timer
 * fills.
 */
#include "items/medical/screens/WanderingReadouts.hpp"

#include <algorithm>

WanderingReadouts::WanderingReadouts(Rule rule, std::initializer_list<StartRange> starts)
    : rule(rule), starts(starts), nums(starts.size(), 0) {}

void WanderingReadouts::Start(host::Random& random) {
    for (std::size_t i = 0; i < nums.size(); ++i) nums[i] = random.range(starts[i].from, starts[i].to);
    timer = 0.0f;
}

void WanderingReadouts::Zero() {
    std::ranges::fill(nums, 0);
    timer = 0.0f;
}

bool WanderingReadouts::Advance(float deltaTime, host::Random& random) {
    timer += deltaTime;
    if (timer < rule.period) return false;
    // Time beyond the period is dropped: with a period of 0.2, a frame of 0.5 seconds still makes
    // one step.
    timer = 0.0f;
    Step(random);
    return true;
}

void WanderingReadouts::Step(host::Random& random) {
    // With the default rule, 98 plus a step of 2 is clamped to 99.
    for (int& num : nums)
        num = std::clamp(num + random.range(rule.stepFrom, rule.stepTo), rule.min, rule.max);
}
