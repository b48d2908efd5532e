#include "platform/touch/dial.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/touch/touch_fixture.hpp"

namespace touch_test {
namespace {

using platform::Dial;

class DialTest : public TouchFixture {
  protected:
    void SetUp() override {
        knob = Box("Knob", centre, {400, 400});
        dial = knob->AddComponent<Dial>();
        dial->onAngleChanged.AddListener([this](float a) { reported.push_back(a); });
        Step();
    }

    // Presses at `startDegrees` on a circle around the centre, twists by `turn`, lets go.
    void TurnBy(float turn, float startDegrees = 0, float radius = 150) {
        const Vec2 start = At(centre, radius, startDegrees);
        Down(0, start);
        Step();
        Twist(0, centre, radius, startDegrees, turn);
        Up(0, At(centre, radius, startDegrees + turn));
        Step();
    }

    const Vec2 centre{540, 960};
    GameObject* knob = nullptr;
    Dial* dial = nullptr;
    std::vector<float> reported;
};

TEST_F(DialTest, ReadsTheTwistInDegreesWithoutWrappingAround) {
    struct Case {
        const char* name;
        float startDegrees;
        float turn;
    };
    const Case cases[] = {
        {"half a turn counter-clockwise", 0, 180},    {"half a turn clockwise", 90, -180},
        {"one and a half turns", -45, 540},           {"two full turns", 0, 720},
        {"one and a half turns clockwise", 30, -540},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dial->SetAngle(0);
        reported.clear();
        TurnBy(c.turn, c.startDegrees);
        EXPECT_NEAR(dial->Angle(), c.turn, 0.05);
        EXPECT_NEAR(knob->localRotation(), c.turn, 0.05);
        ASSERT_FALSE(reported.empty());
        EXPECT_FLOAT_EQ(reported.back(), dial->Angle());
        EXPECT_FALSE(dial->IsTurning());
    }
}

TEST_F(DialTest, TurnsAreAddedUpAcrossPresses) {
    TurnBy(100);
    TurnBy(-30, 200);
    TurnBy(290, 10);
    EXPECT_NEAR(dial->Angle(), 360, 0.05);
}

TEST_F(DialTest, StaysWithinItsBoundsAndTurnsBackAtOnce) {
    dial->limitAngle = true;
    dial->minAngle = -90;
    dial->maxAngle = 90;
    const Vec2 start = At(centre, 150, 0);
    Down(0, start);
    Step();
    Twist(0, centre, 150, 0, 180);
    EXPECT_FLOAT_EQ(dial->Angle(), 90);
    Twist(0, centre, 150, 180, -30);  // turning back counts from the bound
    EXPECT_NEAR(dial->Angle(), 60, 0.05);
    Up(0, At(centre, 150, 150));
    Step();
}

TEST_F(DialTest, OnlyTheFirstFingerPressedOnTheDialTurnsIt) {
    // A finger pressed beside the dial twists around its centre in vain.
    Down(0, At(centre, 300, 0));
    Step();
    Twist(0, centre, 300, 0, 90);
    EXPECT_EQ(dial->Angle(), 0);

    // The first finger on the dial turns it; a second one on it does not.
    Down(1, At(centre, 150, 0));
    Step();
    Down(2, At(centre, 150, 180));
    Step();
    Twist(2, centre, 150, 180, 90);
    EXPECT_EQ(dial->Angle(), 0);
    Twist(1, centre, 150, 0, -45);
    EXPECT_NEAR(dial->Angle(), -45, 0.05);

    // Crossing the centre's dead zone does not spin it.
    Move(1, centre + Vec2{2, 1});
    Step();
    EXPECT_NEAR(dial->Angle(), -45, 0.05);
}

}  // namespace
}  // namespace touch_test
