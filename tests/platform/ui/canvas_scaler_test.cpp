/*
 * Checks how the match value blends the width fit and the height fit into one scale factor, and
 * that the aspect is width over height.
 */
#include "platform/ui/canvas_scaler.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/platform/ui/ui_fixture.hpp"

namespace {

class CanvasScalerTest : public UiFixture {};

TEST_F(CanvasScalerTest, ScaleFactorBlendsWidthAndHeightFits) {
    struct Case {
        float match;
        platform::ScreenInfo screen;
        float expected;
    };
    // A tall phone: 1080 x 2400 pixels; its width fits at 1, its height at 1.25.
    const platform::ScreenInfo tall{1080, 2400};
    // A match of 0.5 gives the geometric mean, sqrt(1 x 1.25) or about 1.118, not the average
    // 1.125; a screen of zero size gives 1.
    const Case cases[] = {
        {0, tall, 1.0f},      {1, tall, 1.25f}, {0.5f, tall, std::sqrt(1.25f)},
        {3, tall, 1.25f},  // clamped to 1
        {-1, tall, 1.0f},  // clamped to 0
        {0.5f, {0, 0}, 1.0f},
    };
    auto* scaler = world->CreateObject("Canvas")->AddComponent<platform::CanvasScaler>();
    for (const Case& c : cases) {
        scaler->SetMatch(c.match);
        EXPECT_NEAR(scaler->ScaleFactor(c.screen), c.expected, 1e-5) << "match " << c.match;
    }
    EXPECT_NEAR(platform::CanvasScaler::Aspect(tall), 0.45f, 1e-6);
}

}  // namespace
