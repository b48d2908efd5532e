#pragma once

#include "levels/level_base.hpp"
#include "platform/engine/ref.hpp"

namespace platform {
class UiAnimation;
}

// Level 27: three holds at once. The template's three hold detectors report their states; in
// every frame in which all three are held the level logs "Level Pass" and asks `animator` to
// play forward. The level gives no verdict: what the animation's end does is the template's.
class Level27 : public LevelBase {
    PLATFORM_COMPONENT(Level27, LevelBase)
  public:
    // Played while all three holds are on; set by the template.
    platform::Ref<platform::UiAnimation> animator;
    bool isHeld1 = false;
    bool isHeld2 = false;
    bool isHeld3 = false;

    // Hold state 1, logged as "hold: True" or "hold: False".
    void isHeldValue1(bool isHeld);
    // Hold states 2 and 3, not logged.
    void isHeldValue2(bool isHeld) { isHeld2 = isHeld; }
    void isHeldValue3(bool isHeld) { isHeld3 = isHeld; }

    // Does nothing: the verdict comes from the template.
    void CheckWinCondition() override {}
    // All three held: "Level Pass" and the animation asked to play forward, every such frame.
    void Update() override;
};
