#pragma once

#include "levels/level_base.hpp"
#include "platform/engine/ref.hpp"

// A page without a riddle (the closing page after the last riddle): it never completes and
// never counts errors. The riddle title is hidden while it is on screen.
class LevelContinue : public LevelBase {
  public:
    // Creation: hides UIManager.titleObject.
    void Awake() override;
    // Destruction: shows the title again.
    void OnDestroy() override;
    // Does nothing.
    void CheckWinCondition() override;

  private:
    // Kept from creation: the title comes back even when the screen goes first.
    platform::Ref<platform::GameObject> title_;
};
