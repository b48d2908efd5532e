/*
 * Tests one acceleration sample against the previous one, which the caller holds.
 */
#include "levels/shake_test.hpp"

bool ShakeTest(platform::Vec3 sample, float threshold, platform::Vec3& lastAcceleration,
               platform::Vec3& accelerationDelta) {
    accelerationDelta = sample - lastAcceleration;
    // Must follow the subtraction, or the change would always be zero.
    lastAcceleration = sample;
    const platform::Vec3& d = accelerationDelta;
    return d.x * d.x + d.y * d.y + d.z * d.z >= threshold * threshold;
}
