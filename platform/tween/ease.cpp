/*
 * Computes eased progress from linear progress and converts eases to and from their names.
 * ApplyEase handles both ends itself and passes only values strictly between 0 and 1 to Evaluate,
 * which holds one formula per curve. Several formulas miss 0 or 1 slightly at the ends, so they
 * rely on that split. The name functions share one table, which keeps writing and reading in step.
 */
#include "platform/tween/ease.hpp"

#include <cmath>
#include <iterator>

namespace platform {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;
// About 2.595. The larger value goes with the in-out curve, where each half has only half the
// range to overshoot in.
constexpr float kBackOvershootInOut = kBackOvershoot * 1.525f;
// Angular factors for the sine, not periods. The first gives one swing per 3 units of 10t, which
// is 0.3 of the progress; the second gives one per 4.5 units of 20t, which is 0.225.
constexpr float kElasticPeriod = 2 * kPi / 3;
constexpr float kElasticPeriodInOut = 2 * kPi / 4.5f;

// Four parabolas with the same steepness, each shifted to its own low point. kScale is kSpan
// squared, so the first arc reaches exactly 1 at t = 1 / 2.75. The second bottoms out at 0.75 and
// is back at 1 at both its edges: 7.5625 * (0.5 / 2.75)^2 + 0.75 = 1. The later arcs meet at 1 in
// the same way, so changing one constant alone would make the curve jump.
float OutBounce(float t) {
    constexpr float kScale = 7.5625f;
    constexpr float kSpan = 2.75f;
    if (t < 1 / kSpan) return kScale * t * t;
    if (t < 2 / kSpan) {
        t -= 1.5f / kSpan;
        return kScale * t * t + 0.75f;
    }
    if (t < 2.5f / kSpan) {
        t -= 2.25f / kSpan;
        return kScale * t * t + 0.9375f;
    }
    t -= 2.625f / kSpan;
    return kScale * t * t + 0.984375f;
}

// Expects t strictly between 0 and 1. Past 1, for example, the root in InCirc would be taken of a
// negative number and give NaN.
float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // The in-out curves join two mirrored halves at 0.5. Here t = 0.25 gives 0.125 and t =
            // 0.75 gives 1 - 0.25 / 2 = 0.875.
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InExpo:
            // At t = 0 this would be 2^-10, about 0.001, rather than 0, which is why ApplyEase
            // does not ask for the ends.
            return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2
                            : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
        case Ease::InBack:
            // Dips below 0 first: t = 0.5 gives 0.338 - 0.425, about -0.088. Callers must cope
            // with results outside 0 to 1.
            return (kBackOvershoot + 1) * t * t * t - kBackOvershoot * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (kBackOvershoot + 1) * u * u * u + kBackOvershoot * u * u;
        }
        case Ease::InOutBack: {
            constexpr float s = kBackOvershootInOut;
            // Both halves give exactly 0.5 at the middle whatever s is, because the s terms cancel
            // there.
            if (t < 0.5f) return (4 * t * t * ((s + 1) * 2 * t - s)) / 2;
            const float u = 2 * t - 2;
            return (u * u * ((s + 1) * u + s) + 2) / 2;
        }
        case Ease::InElastic:
            return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * kElasticPeriod);
        case Ease::OutElastic:
            // The 0.75 shift is a quarter swing, so the sine starts at -1 and the curve at 0; the
            // power of two then shrinks the swings around 1.
            return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * kElasticPeriod) + 1;
        case Ease::InOutElastic:
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) *
                                std::sin((20 * t - 11.125f) * kElasticPeriodInOut)) /
                                  2
                            : (std::pow(2.0f, -20 * t + 10) *
                               std::sin((20 * t - 11.125f) * kElasticPeriodInOut)) /
                                      2 +
                                  1;
        case Ease::InBounce:
            // The other two bounces reuse OutBounce by mirroring it. InOutBounce at t = 0.25 takes
            // OutBounce(0.5) = 0.766 and gives (1 - 0.766) / 2, about 0.117.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only for a value that is no listed ease, which then runs as linear; EaseName also
    // reports such a value as "Linear".
    return t;
}

struct NamedEase {
    Ease ease;
    const char* name;
};

// Needs one row per ease. A new ease without a row would be written out as "Linear" and could not
// be read back.
constexpr NamedEase kNames[] = {
    {Ease::Linear, "Linear"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},
    {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
    {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
    {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
};

}  // namespace

// The only way into Evaluate. Infinity gives 1 and negative infinity 0.
float ApplyEase(Ease ease, float t) {
    // The ends are pinned so that a finished tween lands exactly on its value; NaN counts as
    // the start.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return Evaluate(ease, t);
}

const char* EaseName(Ease ease) {
    for (const NamedEase& entry : kNames)
        if (entry.ease == ease) return entry.name;
    return "Linear";
}

// Compares whole strings in table order, so an empty or partial name matches nothing.
bool EaseFromName(std::string_view name, Ease* ease) {
    for (const NamedEase& entry : kNames) {
        if (name == entry.name) {
            *ease = entry.ease;
            return true;
        }
    }
    return false;
}

}  // namespace platform
