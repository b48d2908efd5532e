#pragma once

#include "levels/level_base.hpp"
#include "platform/engine/ref.hpp"

namespace platform {
class Dial;
}

// Level 9: the hourglass has stopped; turn it upside down. The template checks when the dial
// is let go.
class Level9 : public LevelBase {
    PLATFORM_COMPONENT(Level9, LevelBase)
  public:
    platform::Ref<platform::Dial> dial;  // the hourglass, turned with one finger

    // The dial's angle as it reports it, degrees, not reduced modulo 360: strictly between
    // 170 and 190, or between -190 and -170, logs it and passes the level at the dial. Any
    // other angle does nothing (no wrong answer). Without a dial: nothing.
    void CheckWinCondition() override;
    // Passes the level at `target`.
    void Correct(platform::GameObject* target);
};
