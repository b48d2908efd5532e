#pragma once

#include <algorithm>
#include <cmath>

#include "platform/engine/color.hpp"

// The contrast ratio of two colours, 1 to 21, from their relative luminance (sRGB channels
// 0..1): what reading a text on a fill depends on. Normal text needs 4.5, large or bold text
// at least 3.
inline double ContrastRatio(platform::Color a, platform::Color b) {
    const auto luminance = [](platform::Color c) {
        const auto channel = [](float v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
