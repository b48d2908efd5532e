#pragma once

#include "levels/shake_countdown.hpp"

// Level 22: shake the phone 80 times within a 10-second countdown. Too many for one hand;
// tapping the phone picture brings a second phone and every shake counts twice. After a
// missed goal the countdown text shows the full time again.
class Level22 : public ShakeCountdown {
    PLATFORM_COMPONENT(Level22, ShakeCountdown)
  public:
    // Shakes to count in one countdown.
    static constexpr int ShakeGoal = 80;

  protected:
    int Goal() const override { return ShakeGoal; }
    bool ResetsTextAfterFailure() const override { return true; }
};
