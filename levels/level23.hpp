#pragma once

#include "levels/shake_countdown.hpp"

// Level 23: shake the phone 2000 times within a 10-second countdown, which no one can. The
// number shown in the title (UIManager's lv23Token) can be tapped: OnNumberTap lowers it, and
// the goal, to 20. After a missed goal the countdown text keeps the last time it showed.
class Level23 : public ShakeCountdown {
    PLATFORM_COMPONENT(Level23, ShakeCountdown)
  public:
    // The goal once the number in the title is tapped.
    static constexpr int LoweredGoal = 20;

    int targetCount = 2000;  // shakes to count in one countdown

    // Shows targetCount in the title: the number a new level 23 asks for, whatever an
    // earlier one was lowered to (the token's value outlives the level).
    void Awake() override;
    // Sets the title's number (lv23Token) to "20" and targetCount to 20; the next end of a
    // countdown, also of the one running, compares with 20.
    void OnNumberTap();

  protected:
    int Goal() const override { return targetCount; }
    bool ResetsTextAfterFailure() const override { return false; }
};
