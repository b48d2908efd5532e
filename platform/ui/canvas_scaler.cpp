/*
 * Works out the blended pixel scale and the aspect ratio of a screen, with fixed results for empty
 * sizes.
 */
#include "platform/ui/canvas_scaler.hpp"

#include <cmath>

namespace platform {

float CanvasScaler::ScaleFactor(const ScreenInfo& screen) const {
    if (screen.width <= 0 || screen.height <= 0 || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0)
        return 1;
    const float widthRatio = static_cast<float>(screen.width) / referenceResolution.x;
    const float heightRatio = static_cast<float>(screen.height) / referenceResolution.y;
    const float t = Match();
    // A weighted geometric mean: ratios 2 and 0.5 at match 0.5 give exp2(0.5 - 0.5) = 1, where a
    // plain average gives 1.25.
    return std::exp2(std::log2(widthRatio) * (1 - t) + std::log2(heightRatio) * t);
}

float CanvasScaler::Aspect(const ScreenInfo& screen) {
    if (screen.height <= 0) return 0;
    return static_cast<float>(screen.width) / static_cast<float>(screen.height);
}

}  // namespace platform
