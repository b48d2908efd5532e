#pragma once

#include "levels/level_base.hpp"
#include "platform/engine/ref.hpp"

namespace platform {
class Stepper;
}

// Level 21: "how many fish are in the pond?" Heads and tails stick out from under the lily
// pads; sliding a pad aside shows that a head and a tail are one fish. The stepper takes the
// count, and the check passes the level at Answer and counts a wrong answer for any other
// value; both marks show at the stepper.
class Level21 : public LevelBase {
    PLATFORM_COMPONENT(Level21, LevelBase)
  public:
    static constexpr float Answer = 3;

    // The stepper whose value is the player's answer; set by the template.
    platform::Ref<platform::Stepper> stepper;

    // Called by the template's answer button. Without a stepper it does nothing.
    void CheckWinCondition() override;
    // A lily pad was let go after a drag of `distance` world units: logs "distance: " and
    // the distance (FloatText); nothing else.
    void OnDrag(float distance);
};
