#pragma once

#include <string>

#include "platform/ui/theme.hpp"

namespace platform {

// The edge a view slides in from (when showing) or out to (when hiding).
enum class SlideEdge { None, Left, Right, Top, Bottom };

// How a view appears or goes away: any mix of a fade, a slide and a scale, over `duration`
// seconds of real time. Showing runs from the moved pose to the view's rest pose; hiding runs
// from the rest pose to the moved pose.
struct ViewAnimation {
    bool fade = true;                   // alpha 0 <-> 1
    SlideEdge slide = SlideEdge::None;  // moved pose: off that edge
    // 0 (default): far enough that the view lies just beyond that edge of the reference
    // area; more than 0: that many reference units towards the edge (a short nudge).
    float slideDistance = 0;
    bool scale = false;  // moved pose: scaled by scaleFrom
    float scaleFrom = 0.9f;
    float duration = theme::ViewSeconds;  // seconds; 0 or less jumps at once
    // Ease of the motion, by name ("OutCubic", "OutBack", "Linear", see platform/tween/ease.hpp).
    // An unknown name logs a warning and uses OutCubic.
    std::string ease = "OutCubic";
};

}  // namespace platform
