#pragma once

#include "levels/level_base.hpp"

// Level 24: help the butterfly land on the flower. It comes by itself once the player keeps
// their hands off the screen; every touch scares it away. All of it lives in the template (an
// idle timer and the butterfly's moves calling LevelBase's answers): the class adds nothing.
class Level24 : public LevelBase {
    PLATFORM_COMPONENT(Level24, LevelBase)
  public:
    // Does nothing: the verdicts come from the template.
    void CheckWinCondition() override;
};
