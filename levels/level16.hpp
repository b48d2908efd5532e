#pragma once

#include "levels/level_base.hpp"
#include "platform/engine/ref.hpp"

// Level 16: "whatever you do, don't press the red button"; pressing it is the answer. Every
// check passes the level at `target`, whoever calls it; only the first has an effect.
class Level16 : public LevelBase {
    PLATFORM_COMPONENT(Level16, LevelBase)
  public:
    platform::Ref<platform::GameObject> target;  // where the correct mark is shown

    // OnCorrectAnswer(target), always.
    void CheckWinCondition() override;
};
