#pragma once

#include "platform/engine/vec3.hpp"

// The game's one shake rule, for every level that keeps its own shake state: the change from
// `lastAcceleration` to `sample` (units of g) is stored in `accelerationDelta`, `sample`
// becomes `lastAcceleration`, and the result is whether the change is at least `threshold`
// long (squared lengths compared, the bound counts). Called once per frame, so the previous
// sample is the last frame's; the first call measures from wherever the state started
// (zero: about 1 g at rest, no shake).
bool ShakeTest(platform::Vec3 sample, float threshold, platform::Vec3& lastAcceleration,
               platform::Vec3& accelerationDelta);
