/*
 * Runs a clock on unscaled time and eases it out: at 0.2 of 0.4 seconds alpha is already 0.75.
 */
#include "ui/level_entrance.hpp"

#include <algorithm>

#include "platform/engine/world.hpp"

void LevelEntrance::Update() {
    if (elapsed_ < Seconds) elapsed_ += world().time().unscaledDeltaTime;
}

float LevelEntrance::GroupAlpha() const {
    const float t = std::clamp(elapsed_ / Seconds, 0.0f, 1.0f);
    return 1 - (1 - t) * (1 - t);
}
