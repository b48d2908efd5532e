#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/screen_info.hpp"
#include "platform/engine/vec2.hpp"

namespace platform {

// Records how the UI is meant to fit screens whose shape differs from the reference area.
//
// The camera always shows the whole 1080 x 1920 reference area, as large as it fits inside
// the screen's safe area, centred (see Camera), so this component moves nothing by itself.
// Its match value says which reference side the game cares to keep: 0 = fit the reference
// width, 1 = fit the reference height, in between a blend. Game code reads it (and may set
// it) to adjust for very tall or very wide screens, for instance by lifting controls along
// the bottom edge; ScaleFactor gives the pixels per reference unit that such a fit implies.
class CanvasScaler : public Component {
    PLATFORM_COMPONENT(CanvasScaler, Component)
  public:
    Vec2 referenceResolution{1080, 1920};
    // 0 = width .. 1 = height. Default 0. Values outside 0..1 are clamped when read.
    float match = 0;

    float Match() const { return match < 0 ? 0 : match > 1 ? 1 : match; }
    void SetMatch(float value) { match = value; }

    // Screen pixels per reference unit for a canvas fitted by the match value: a blend, in
    // log space, of width / reference width and height / reference height (0 -> the width
    // ratio, 1 -> the height ratio). 1 for an empty screen or reference.
    float ScaleFactor(const ScreenInfo& screen) const;
    // The screen's width divided by its height (0 for an empty screen).
    static float Aspect(const ScreenInfo& screen);
};

}  // namespace platform
