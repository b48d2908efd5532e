#pragma once

#include "platform/engine/component.hpp"

// Holds a riddle's clock while the player cannot see or reach the riddle: as long as the level
// it sits on is not passed and something of the UI lies over the level's middle (the hint
// panel, the settings, a popup, an ad over the game), the world's time scale is 0, so what the
// level times on the game's clock (a countdown, an idle wait, a move on the game's clock)
// waits and goes on from there once uncovered. Real-time animations, gestures and delayed calls
// go on. The scale is back at 1 once the level is uncovered, passed, hidden or gone.
//
// Decided at the end of each frame (LateUpdate), so it holds from the next frame on.
// LevelManager puts one on every level it creates.
class PauseWhileCovered : public platform::Component {
    PLATFORM_COMPONENT(PauseWhileCovered, platform::Component)
  public:
    // True while this level holds the game's clock.
    bool Pausing() const { return pausing_; }

    void LateUpdate() override;
    void OnDisable() override { Hold(false); }

  private:
    bool Covered() const;
    void Hold(bool pause);

    bool pausing_ = false;
};
