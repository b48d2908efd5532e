#pragma once

#include "platform/ui/graphic.hpp"
#include "platform/ui/theme.hpp"

namespace platform {

// The sliding-switch look of the Toggle on the same object: a pill-shaped track filling the
// rectangle, its colour blending from offColor to onColor, and a round knob that slides from
// the left (off) to the right (on). Draws nothing without a Toggle. A raycast target, so the
// whole track takes the finger.
class ToggleSwitch : public Graphic {
    PLATFORM_COMPONENT(ToggleSwitch, Graphic)
  public:
    Color onColor = theme::Success;
    Color offColor = theme::SwitchOff;
    Color knobColor = theme::Surface;
    // The knob's diameter relative to the track's height. Default 0.8.
    float knobSize = 0.8f;

    void Draw(DrawList& list) override;
};

}  // namespace platform
