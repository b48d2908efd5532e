#pragma once

#include "levels/level_base.hpp"
#include "platform/engine/ref.hpp"

// Level 25: help the sailboat leave the harbour when there is no wind. The template's hold
// detector on the cloud calls isHoldOn, which plays the ship's UI animation (the sail out);
// the end of that animation is the correct answer, given by the template. The level itself
// gives no verdict.
class Level25 : public LevelBase {
    PLATFORM_COMPONENT(Level25, LevelBase)
  public:
    platform::Ref<platform::GameObject> ship;  // the sailboat, carrying its MoveAnimation

    // Plays the ship's UI animation forward, from where the ship is. Without a ship or an
    // animation on it: one error line, nothing else.
    void isHoldOn();
    // Does nothing: the verdicts come from the template.
    void CheckWinCondition() override;
};
