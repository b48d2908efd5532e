#pragma once

#include <string_view>

namespace platform {

// Easing curves. Each maps linear progress t in [0, 1] to eased progress: exactly 0 at t = 0
// and exactly 1 at t = 1. Back and Elastic overshoot in between, Bounce stays in [0, 1].
// "In" curves start slowly, "Out" curves end slowly, "InOut" do both.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease of a tween that sets none: OutQuad, 1 - (1 - t)^2 (quick start, soft landing).
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress at t. t is clamped to [0, 1] first, so the result at or past either end is
// exactly 0 or 1.
float ApplyEase(Ease ease, float t);

// The ease's name as data files write it ("Linear", "OutQuad", "InOutBounce").
const char* EaseName(Ease ease);
// The ease named `name` (exact, case-sensitive). Returns false and leaves *ease unchanged
// when no ease has that name.
bool EaseFromName(std::string_view name, Ease* ease);

}  // namespace platform
