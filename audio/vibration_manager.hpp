#pragma once

#include "core/singleton.hpp"

// Plays short haptic feedback while the vibration switch (Data.Vibration) is on. Created on
// first use; keeps no state.
class VibrationManager : public Singleton<VibrationManager> {
    PLATFORM_COMPONENT(VibrationManager, Singleton<VibrationManager>)
  public:
    // Levels: 0 selection (a press), 1 success (a correct answer), 2 warning, 3 failure,
    // 7 rigid impact (a wrong answer). Any other level plays nothing, and so does every level
    // while vibration is off.
    void Vibrate(int level);
};
