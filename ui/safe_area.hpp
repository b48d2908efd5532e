#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/vec3.hpp"

namespace platform {
class RectTransform;
}

// A fit of a panel to the screen's safe area. Nothing in the game runs it: the panel keeps
// the anchors its scene gives it.
class SafeArea : public platform::Component {
    PLATFORM_COMPONENT(SafeArea, platform::Component)
  public:
    // Pixels the fitted rectangle starts above the bottom edge, and extends beyond the
    // safe area's height.
    static constexpr float BottomInset = 66;
    static constexpr float ExtraHeight = 88;

    platform::Ref<platform::RectTransform> safeArea;  // the panel to fit (scene)
    platform::Vec3 saAnchorMin;                       // computed lower-left anchor (x, y used)
    platform::Vec3 saAnchorMax;                       // computed upper-right anchor (x, y used)

    // With the safe area's size w x h and the screen's W x H, in pixels: anchors
    // (0, 66 / H) .. (w / W, (h + 154) / H) on the panel. The safe area's position is not
    // used. An empty screen changes nothing.
    void ApplySafeArea();
};
