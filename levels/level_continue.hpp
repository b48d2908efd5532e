#pragma once

#include "levels/hidden_screen_part.hpp"
#include "levels/level_base.hpp"

// A page without a riddle (the closing page after the last riddle): it never completes and
// never counts errors. The riddle title is hidden while it is on screen.
class LevelContinue : public LevelBase {
    PLATFORM_COMPONENT(LevelContinue, LevelBase)
  public:
    // Creation: hides UIManager.titleObject.
    void Awake() override;
    // Destruction: shows the title again, unless a level that replaced this one hides it too.
    void OnDestroy() override;
    // Does nothing.
    void CheckWinCondition() override;

  private:
    HiddenScreenPart title_;
};
