#pragma once

#include "levels/level_base.hpp"
#include "platform/engine/ref.hpp"

namespace platform {
class Stepper;
}

// Level 3: a number on a stepper. The check passes the level when the stepper shows Answer
// and counts a wrong answer for any other value; both marks show at the stepper.
class Level3 : public LevelBase {
    PLATFORM_COMPONENT(Level3, LevelBase)
  public:
    static constexpr float Answer = 2;

    // The stepper whose value is the player's answer; set by the template.
    platform::Ref<platform::Stepper> stepper;

    // Called by the template's answer button. Without a stepper it does nothing.
    void CheckWinCondition() override;
};
