#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace platform {
class Graphic;
}  // namespace platform
class ShakeCountdown;

// Shows whether the second phone of a shake countdown riddle is helping. A missed countdown
// takes the doubling away while both phones stay on screen; then `picture` fades to a ghost
// of itself (ghostAlpha) until a tap brings the doubling, and the full picture, back. The
// picture starts in full, as the tap that shows it also starts the doubling. Decides nothing:
// it only reads the shake countdown level above it.
class SecondPhoneCue : public platform::Component {
    PLATFORM_COMPONENT(SecondPhoneCue, platform::Component)
  public:
    platform::Ref<platform::Graphic> picture;  // the two phones
    float ghostAlpha = 0.4f;                   // opacity while the doubling is off
    // Seconds of real time each fade takes.
    static constexpr float FadeSeconds = 0.3f;

    // Finds the level among the object's parents.
    void Awake() override;
    void LateUpdate() override;

  private:
    platform::Ref<ShakeCountdown> level_;
    float shown_ = 1;
};
