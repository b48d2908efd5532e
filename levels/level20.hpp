#pragma once

#include "levels/level_base.hpp"

// Level 20: "find the key". It is not under the doormat or in the flowerpot (the template
// calls OnWrongAnswer there) but under the cat asleep on the doorstep; the template passes
// the level through Correct once the key reaches the door's lock.
class Level20 : public LevelBase {
    PLATFORM_COMPONENT(Level20, LevelBase)
  public:
    // The verdict comes from the template; the check itself does nothing.
    void CheckWinCondition() override;
    // OnCorrectAnswer(target), for the key in the lock.
    void Correct(platform::GameObject* target);
};
