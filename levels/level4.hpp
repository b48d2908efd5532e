#pragma once

#include "levels/level_base.hpp"
#include "platform/engine/ref.hpp"

namespace platform {
class Stepper;
}

// Level 4: count the chicks. The check passes the level when the stepper shows Answer and
// counts a wrong answer for any other value; both marks show at the stepper. The fifth chick
// hides under the hen, which the template lets the player drag aside.
class Level4 : public LevelBase {
    PLATFORM_COMPONENT(Level4, LevelBase)
  public:
    static constexpr float Answer = 5;

    // The stepper whose value is the player's answer; set by the template.
    platform::Ref<platform::Stepper> stepper;

    // Called by the template's answer button. Without a stepper it does nothing.
    void CheckWinCondition() override;
};
