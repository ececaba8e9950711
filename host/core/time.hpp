#pragma once
// Frame time: the only clock the system reads.
#include <cstdint>

namespace host {

struct Time {
    // Seconds of the frame being run (the fixed step length inside fixed steps).
    float deltaTime = 0.0f;
    // Frame time since start: the sum of the earlier frames' deltaTime.
    double time = 0.0;
    // Seconds since start-up as the device's clock runs (equal to time in headless runs).
    double realtimeSinceStartup = 0.0;
    // 0 in the first frame.
    std::uint64_t frameCount = 0;
    // Length of one fixed physics step.
    float fixedDeltaTime = 0.02f;
};

}  // namespace host
