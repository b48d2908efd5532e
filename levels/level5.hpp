#pragma once

#include "levels/hidden_screen_part.hpp"
#include "levels/level_base.hpp"
#include "platform/engine/ref.hpp"

namespace platform {
class Stepper;
}

// Level 5: the riddle's question has fallen off the top of the screen. The title is hidden
// while the level is on screen; the stepper's check is always wrong, and the template calls
// Correct when the fallen question is put back in its place.
class Level5 : public LevelBase {
    PLATFORM_COMPONENT(Level5, LevelBase)
  public:
    platform::Ref<platform::Stepper> stepper;  // a stepper whose check is always wrong

    // Creation: hides UIManager.titleObject.
    void Awake() override;
    // Destruction: shows the title again, unless a level that replaced this one has hidden it
    // too (a reopened level 5 keeps the title hidden, whichever instance goes first).
    void OnDestroy() override;

    // A wrong answer at the stepper, whatever it shows.
    void CheckWinCondition() override;
    // Passes the level at `target`.
    void Correct(platform::GameObject* target);

  private:
    HiddenScreenPart title_;
};
