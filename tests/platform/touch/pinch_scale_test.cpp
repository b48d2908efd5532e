#include "platform/touch/pinch_scale.hpp"

#include <gtest/gtest.h>

#include "tests/platform/touch/touch_fixture.hpp"

namespace touch_test {
namespace {

using platform::PinchScale;

class PinchScaleTest : public TouchFixture {
  protected:
    void SetUp() override {
        wolf = Box("Wolf", {540, 960}, {600, 600});
        pinch = wolf->AddComponent<PinchScale>();
        pinch->onPinchEnded.AddListener([this] { ++ended; });
        Step();
    }

    // Two fingers pressed `gap` apart across the centre, moved to `to` apart.
    void PinchFromTo(float gap, float to) {
        Down(0, {540 - gap / 2, 960});
        Down(1, {540 + gap / 2, 960});
        Step();
        for (int i = 1; i <= 10; ++i) {
            const float now = gap + (to - gap) * static_cast<float>(i) / 10;
            Move(0, {540 - now / 2, 960});
            Move(1, {540 + now / 2, 960});
            Step();
        }
    }
    void LiftBoth() {
        Up(0, Tracker().Fingers()[0].screenPosition);
        Up(1, Tracker().Fingers()[1].screenPosition);
        Step();
    }

    GameObject* wolf = nullptr;
    PinchScale* pinch = nullptr;
    int ended = 0;
};

TEST_F(PinchScaleTest, ScalesByTheRatioOfTheFingersDistance) {
    struct Case {
        const char* name;
        float from;
        float to;
        float scale;
    };
    const Case cases[] = {
        {"spread to twice the distance", 200, 400, 2},
        {"pinched to half", 400, 200, 0.5f},
        {"pinched small enough to pass level 2", 500, 230, 0.46f},
        {"held still", 300, 300, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wolf->SetLocalScale({1, 1, 1});
        ended = 0;
        PinchFromTo(c.from, c.to);
        EXPECT_TRUE(pinch->IsPinching());
        EXPECT_NEAR(wolf->localScale().x, c.scale, 1e-4);
        EXPECT_NEAR(wolf->localScale().y, c.scale, 1e-4);
        EXPECT_NEAR(wolf->localScale().z, c.scale, 1e-4);
        LiftBoth();
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(pinch->IsPinching());
    }
}

TEST_F(PinchScaleTest, KeepsWithinItsBoundsAndProportions) {
    pinch->minScale = 0.5f;
    pinch->maxScale = 3;
    wolf->SetLocalScale({2, 1, 1});
    PinchFromTo(100, 500);  // x would be 10
    EXPECT_NEAR(wolf->localScale().x, 3, 1e-4);
    EXPECT_NEAR(wolf->localScale().y, 1.5f, 1e-4);
    LiftBoth();
    PinchFromTo(500, 50);  // x would be 0.3
    EXPECT_NEAR(wolf->localScale().x, 0.5f, 1e-4);
    EXPECT_NEAR(wolf->localScale().y, 0.25f, 1e-4);
    LiftBoth();
}

TEST_F(PinchScaleTest, NeedsTwoFingersOnTheObjectUnlessAskedOtherwise) {
    // One finger alone does nothing.
    Down(0, {500, 960});
    Step();
    Drag(0, {500, 960}, {300, 960});
    EXPECT_EQ(wolf->localScale(), Vec3(1, 1, 1));
    // A second finger pressed off the object does not join.
    Down(1, {1000, 1800});
    Step();
    Drag(1, {1000, 1800}, {1000, 100});
    EXPECT_EQ(wolf->localScale(), Vec3(1, 1, 1));
    Up(0, {300, 960});
    Up(1, {1000, 100});
    Step();
    EXPECT_EQ(ended, 0);

    pinch->anywhere = true;
    Down(0, {100, 100});
    Down(1, {100, 300});
    Step();
    Drag(1, {100, 300}, {100, 500});
    EXPECT_NEAR(wolf->localScale().x, 2, 1e-4);
    // A third finger changes nothing; when one of the pair lifts, the pinch goes on with
    // the third from where the scale is now.
    Down(2, {100, 700});
    Step();
    Up(0, {100, 100});
    Step();
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(pinch->IsPinching());
    Drag(2, {100, 700}, {100, 900});  // the pair's distance goes from 200 to 400
    EXPECT_NEAR(wolf->localScale().x, 4, 1e-4);
}

}  // namespace
}  // namespace touch_test
