/*
 * Checks how the camera fits a 1080 by 1920 reference area into a screen and keeps a band free at
 * the bottom. Each test describes a screen through Phone, sets a band height in dp, and compares
 * the resulting rectangles in pixels, with y growing upwards. World points are mapped to the
 * screen to confirm that both views agree.
 */
#include "platform/engine/camera.hpp"

#include <gtest/gtest.h>

namespace {

using platform::Camera;
using platform::ScreenInfo;

// The third value is the density: 2.75 becomes 440, and 94 dp then cover 94 * 2.75 = 258.5 pixels.
// The safe area starts safeBottom pixels up and loses that much height.
ScreenInfo Phone(int width, int height, float ratio, float safeBottom = 0) {
    return {width,
            height,
            ratio * 160,
            {0, safeBottom, static_cast<float>(width), static_cast<float>(height) - safeBottom}};
}

TEST(Camera, WithoutABandTheReferenceAreaFillsTheSafeAreaWidth) {
    Camera camera;
    camera.SetScreen(Phone(1080, 2400, 2.75f));
    EXPECT_FLOAT_EQ(camera.Scale(), 1);
    // At scale 1 the area is 1920 high, so 480 pixels are left over and half of them, 240, lie
    // below it.
    EXPECT_FLOAT_EQ(camera.ViewRect().y, (2400 - 1920) / 2.0f);
    EXPECT_EQ(camera.BottomBand().height, 0);
}

TEST(Camera, TheBottomBandSitsOnTheSafeAreaAndTheGameAbove) {
    struct Case {
        const char* name;
        ScreenInfo screen;
        float bandDp;
        float bandPx;  // expected
    };
    // The last row reaches the limit: 307 dp at ratio 1 would be 307 pixels, but a sixth of 720 is
    // 120. In the second row 258 stays below 1920 / 6 = 320.
    const Case cases[] = {
        {"393 x 873 at 2.75", Phone(1081, 2401, 2.75f), 94, 94 * 2.75f},
        {"360 x 640 at 3", Phone(1080, 1920, 3), 86, 86 * 3},
        {"with a home indicator", Phone(1290, 2796, 3, 102), 103, 103 * 3},
        // A band never takes more than a sixth of the safe area.
        {"short landscape window", Phone(1280, 720, 1), 307, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Camera camera;
        camera.SetScreen(c.screen);
        camera.SetBottomBand(c.bandDp);
        const platform::Rect band = camera.BottomBand();
        EXPECT_NEAR(band.height, c.bandPx, 0.01f);
        EXPECT_FLOAT_EQ(band.y, c.screen.safeArea.y);
        EXPECT_FLOAT_EQ(band.width, c.screen.safeArea.width);
        const platform::Rect view = camera.ViewRect();
        EXPECT_GE(view.y, band.y + band.height - 0.01f);
        EXPECT_LE(view.y + view.height, c.screen.safeArea.y + c.screen.safeArea.height + 0.01f);
        // World y 0 (the game's bottom edge) is at or above the band's top.
        EXPECT_GE(camera.WorldToScreenPoint({0, 0, 0}).y, band.y + band.height - 0.01f);
    }
}

TEST(Camera, TheBandOutlivesAScreenChangeAndZeroLetsItGo) {
    Camera camera;
    // Set before any screen is known, so the camera has to keep the height in dp and convert it
    // once the density arrives.
    camera.SetBottomBand(94);
    camera.SetScreen(Phone(1081, 2401, 2.75f));
    EXPECT_NEAR(camera.BottomBand().height, 94 * 2.75f, 0.01f);
    camera.SetBottomBand(0);
    EXPECT_EQ(camera.BottomBand().height, 0);
    EXPECT_FLOAT_EQ(camera.Scale(), 1081 / 1080.0f);
}

TEST(Camera, ScreenInWorldSpansTheWholeScreen) {
    Camera camera;
    camera.SetScreen(Phone(1080, 2400, 2.75f));
    camera.SetBottomBand(94);
    const platform::Rect all = camera.ScreenInWorld();
    // World y 0 lies above the band, so the rectangle starts at a negative y to reach the screen's
    // bottom edge.
    const platform::Vec3 low = camera.WorldToScreenPoint({all.x, all.y, 0});
    const platform::Vec3 high =
        camera.WorldToScreenPoint({all.x + all.width, all.y + all.height, 0});
    EXPECT_NEAR(low.x, 0, 0.01f);
    EXPECT_NEAR(low.y, 0, 0.01f);
    EXPECT_NEAR(high.x, 1080, 0.01f);
    EXPECT_NEAR(high.y, 2400, 0.01f);
}

}  // namespace
