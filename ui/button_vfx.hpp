#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace platform {
class Button;
class Toggle;
}  // namespace platform

// Press feedback for the button or toggle on the same object: the "click" sound and the
// selection haptic, at the touch, in addition to whatever the control does.
class ButtonVFX : public platform::Component {
    PLATFORM_COMPONENT(ButtonVFX, platform::Component)
  public:
    // Found at creation; none when the object has no such control.
    platform::Ref<platform::Button> uiButton;
    platform::Ref<platform::Toggle> uiToggle;

    // Creation: attaches ClickedVFX to the press event of the button, then of the toggle.
    void Awake() override;

    // SoundList::click (silent while effects are off), then haptic level 0 (nothing while
    // vibration is off).
    void ClickedVFX();
};
