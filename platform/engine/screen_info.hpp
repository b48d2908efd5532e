#pragma once

#include "platform/engine/rect.hpp"

namespace platform {

// The device screen as the backend reports it. Screen coordinates are pixels with x from the
// left edge and y from the bottom edge.
struct ScreenInfo {
    int width = 1080;
    int height = 1920;
    float dpi = 160;                  // device pixel ratio x 160 on the web
    Rect safeArea{0, 0, 1080, 1920};  // the part not covered by notches and system bars
    // The player asked the system for less motion: endless decorative animations hold still
    // (feedback to what the player does still moves).
    bool reduceMotion = false;
    bool operator==(const ScreenInfo&) const = default;
};

}  // namespace platform
