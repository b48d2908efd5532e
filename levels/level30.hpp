#pragma once

#include "levels/level_base.hpp"

// Level 30, the last riddle: the baby cannot sleep with the light on, and the lamp is not
// the light in question. Everything lives in the level's template: its bindings report
// wrong tries and the answer through LevelBase's OnWrongAnswer and OnCorrectAnswer.
class Level30 : public LevelBase {
    PLATFORM_COMPONENT(Level30, LevelBase)
  public:
    // Does nothing: the template decides.
    void CheckWinCondition() override;
};
