/*
 * Two thresholds keep a reading that wavers around `turned` from firing again and again.
 */
#include "levels/phone_turn_tease.hpp"

#include "platform/engine/input.hpp"
#include "platform/engine/world.hpp"

void PhoneTurnTease::Update() {
    const float up = world().input().Acceleration().y;
    if (over_) {
        // Between the two thresholds, such as at 0.4, the state holds.
        over_ = up >= upright;
        return;
    }
    if (up <= turned) return;
    over_ = true;
    onTurned.Invoke();
}
