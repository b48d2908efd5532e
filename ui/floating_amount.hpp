#pragma once

#include "platform/engine/component.hpp"
#include "platform/tween/tween.hpp"

// A coin change shown where the coins are counted: "+40" in green or "−25" in red rises from
// this object's place and fades out over riseSeconds (real time), then the object goes
// inactive again. Needs a Text on the same object; inactive at rest.
class FloatingAmount : public platform::Component {
    PLATFORM_COMPONENT(FloatingAmount, platform::Component)
  public:
    // Seconds of the rise and fade. Default 1.2.
    float riseSeconds = 1.2f;
    // How far it rises, in reference units; below 0 it sinks instead (away from a counter
    // just above it). Default 70.
    float riseDistance = 70;

    // Shows `delta` (nothing for 0); a new change replaces the one on show.
    void Show(int delta);
    // "+40" for 40, "−25" (with a minus sign) for -25.
    static std::string Format(int delta);

    void OnDestroy() override { rise_.Kill(); }

  private:
    platform::Tween rise_;
};
