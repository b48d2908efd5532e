#pragma once

#include "levels/level_base.hpp"

// Level 26: buy a gumball with a coin frozen in an ice block. The whole riddle lives in the
// template: the ice goes into the hot cocoa first, then the thawed coin into the machine's slot;
// the template's drop queries call OnCorrectAnswer and OnWrongAnswer themselves. The check does
// nothing.
class Level26 : public LevelBase {
    PLATFORM_COMPONENT(Level26, LevelBase)
  public:
    void CheckWinCondition() override {}
};
