#pragma once

#include "platform/engine/color.hpp"
#include "platform/engine/component.hpp"

namespace platform {

// The colour around the portrait game area (the bars a tall or wide screen shows beside it),
// so that they blend with the scene's own background. Applied while the component is enabled;
// the last one enabled wins.
class ScreenBackground : public Component {
    PLATFORM_COMPONENT(ScreenBackground, Component)
  public:
    Color color = Color::Hex(0x20242c);

    void OnEnable() override;
};

}  // namespace platform
