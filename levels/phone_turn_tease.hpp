#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/event.hpp"

// Answers turning the phone upside down in a riddle where the phone is not the thing to turn,
// so that the try is never met with silence: onTurned fires once as the phone goes upside
// down (gravity along the screen's up direction, y, above `turned` g), and again only after
// the phone has come back upright (y below `upright` g). Reads the frame's accelerometer
// sample; decides nothing itself.
class PhoneTurnTease : public platform::Component {
    PLATFORM_COMPONENT(PhoneTurnTease, platform::Component)
  public:
    float turned = 0.6f;   // g
    float upright = 0.2f;  // g
    // The phone was turned upside down.
    platform::Event<> onTurned;

    void Update() override;

  private:
    bool over_ = false;
};
