/*
 * Checks platform::ApplyEase from several sides over the same set of curves: the pinned ends, the
 * shape between them, the overshoot and the half-way point. Expected shapes are written out here
 * as double-precision formulas and compared with the float results within a tolerance, while the
 * ends are compared exactly. The last tests cover the default ease and the conversion between
 * eases and names. There is no shared mutable state, so the tests can run in any order.
 */
#include "platform/tween/ease.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using platform::ApplyEase;
using platform::Ease;

namespace {

// Written by hand, so a new enumerator gets the end-point and name checks only once it is added
// here.
constexpr Ease kAllEases[] = {
    Ease::Linear,    Ease::InQuad,     Ease::OutQuad,     Ease::InOutQuad,  Ease::InCubic,
    Ease::OutCubic,  Ease::InOutCubic, Ease::InQuart,     Ease::OutQuart,   Ease::InOutQuart,
    Ease::InSine,    Ease::OutSine,    Ease::InOutSine,   Ease::InExpo,     Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,     Ease::OutCirc,     Ease::InOutCirc,  Ease::InBack,
    Ease::OutBack,   Ease::InOutBack,  Ease::InElastic,   Ease::OutElastic, Ease::InOutElastic,
    Ease::InBounce,  Ease::OutBounce,  Ease::InOutBounce,
};

TEST(EaseTest, EveryEaseIsPinnedAtBothEndsAndClampsOutside) {
    for (Ease ease : kAllEases) {
        SCOPED_TRACE(platform::EaseName(ease));
        EXPECT_EQ(ApplyEase(ease, 0.0f), 0.0f);
        EXPECT_EQ(ApplyEase(ease, 1.0f), 1.0f);
        EXPECT_EQ(ApplyEase(ease, -0.5f), 0.0f);
        EXPECT_EQ(ApplyEase(ease, 1.5f), 1.0f);
        // NaN compares false with both bounds, so a clamp made of plain comparisons can let it
        // through; the result has to be exactly 0.
        EXPECT_EQ(ApplyEase(ease, std::nanf("")), 0.0f);
        // Close to the ends the curve is close to them too (no jump at the pinned points;
        // the circular curves are the steepest there).
        EXPECT_NEAR(ApplyEase(ease, 0.999f), 1.0f, 0.05f);
        // The 0.05 margin is set by the circular curves: OutCirc at 0.001 is sqrt(1 - 0.999^2),
        // about 0.0447, and InCirc at 0.999 is equally far from 1.
        EXPECT_NEAR(ApplyEase(ease, 0.001f), 0.0f, 0.05f);
    }
}

TEST(EaseTest, CurvesMatchTheirFormulas) {
    const double pi = 3.14159265358979;
    // Four parabolic arcs that meet at 1/2.75, 2/2.75 and 2.5/2.75, about 0.364, 0.727 and 0.909.
    // The OutBounce samples below miss the third arc, but InBounce reaches it: at t = 0.1 it
    // evaluates this at 0.9.
    const auto outBounce = [](double t) {
        const double k = 7.5625, d = 2.75;
        if (t < 1 / d) return k * t * t;
        if (t < 2 / d) return k * (t - 1.5 / d) * (t - 1.5 / d) + 0.75;
        if (t < 2.5 / d) return k * (t - 2.25 / d) * (t - 2.25 / d) + 0.9375;
        return k * (t - 2.625 / d) * (t - 2.625 / d) + 0.984375;
    };
    struct Case {
        Ease ease;
        std::function<double(double)> formula;
    };
    const Case cases[] = {
        {Ease::Linear, [](double t) { return t; }},
        {Ease::InQuad, [](double t) { return t * t; }},
        {Ease::OutQuad, [](double t) { return 1 - (1 - t) * (1 - t); }},
        {Ease::InOutQuad, [](double t) { return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }},
        {Ease::OutCubic, [](double t) { return 1 - std::pow(1 - t, 3); }},
        {Ease::InOutCubic,
         [](double t) { return t < 0.5 ? 4 * t * t * t : 1 - 4 * std::pow(1 - t, 3); }},
        {Ease::InSine, [&](double t) { return 1 - std::cos(t * pi / 2); }},
        {Ease::OutSine, [&](double t) { return std::sin(t * pi / 2); }},
        {Ease::InBack, [](double t) { return 2.70158 * t * t * t - 1.70158 * t * t; }},
        {Ease::OutBack,
         [](double t) { return 1 + 2.70158 * std::pow(t - 1, 3) + 1.70158 * std::pow(t - 1, 2); }},
        {Ease::OutElastic,
         [&](double t) {
             return std::pow(2, -10 * t) * std::sin((10 * t - 0.75) * 2 * pi / 3) + 1;
         }},
        {Ease::OutBounce, outBounce},
        {Ease::InBounce, [&](double t) { return 1 - outBounce(1 - t); }},
        {Ease::InOutBounce,
         [&](double t) {
             // Each half squeezes a whole bounce into half the time and height; at t = 0.5 the
             // second branch gives (1 + 0) / 2 = 0.5, so the halves join.
             return t < 0.5 ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::EaseName(c.ease));
        for (double t : {0.1, 0.3, 0.5, 0.6, 0.95}) {
            EXPECT_NEAR(ApplyEase(c.ease, static_cast<float>(t)), c.formula(t), 1e-5) << "t=" << t;
        }
    }
}

TEST(EaseTest, BackAndElasticOvershootWhileBounceStaysInRange) {
    // By the formula above, 1 - 2.70158 * 0.027 + 1.70158 * 0.09 is about 1.08; InBack at 0.3
    // mirrors it at about -0.08.
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(ApplyEase(Ease::InBack, 0.3f), 0.0f);
    // 2^-1 * sin(pi / 6) + 1 = 1.25.
    EXPECT_GT(ApplyEase(Ease::OutElastic, 0.1f), 1.0f);
    for (float t = 0; t <= 1; t += 0.01f) {
        EXPECT_GE(ApplyEase(Ease::OutBounce, t), 0.0f);
        // The arcs touch 1 where they meet, so float rounding there needs a little slack.
        EXPECT_LE(ApplyEase(Ease::OutBounce, t), 1.0f + 1e-6f);
    }
}

TEST(EaseTest, InOutCurvesPassThroughTheMiddle) {
    for (Ease ease :
         {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutSine, Ease::InOutExpo,
          Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce}) {
        SCOPED_TRACE(platform::EaseName(ease));
        EXPECT_NEAR(ApplyEase(ease, 0.5f), 0.5f, 1e-5f);
    }
}

TEST(EaseTest, DefaultIsOutQuad) {
    EXPECT_EQ(platform::kDefaultEase, Ease::OutQuad);
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesAreRejected) {
    for (Ease ease : kAllEases) {
        Ease parsed = Ease::Linear;
        ASSERT_TRUE(platform::EaseFromName(platform::EaseName(ease), &parsed));
        EXPECT_EQ(parsed, ease);
    }
    // Preset to something other than the default or the first ease, so the last check shows that a
    // rejected name leaves the output untouched.
    Ease kept = Ease::OutBack;
    EXPECT_FALSE(platform::EaseFromName("outquad", &kept));
    EXPECT_FALSE(platform::EaseFromName("", &kept));
    EXPECT_EQ(kept, Ease::OutBack);
}

}  // namespace
