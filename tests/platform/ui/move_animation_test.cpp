/*
 * Checks an animation that moves a UI object by an offset and leaves it there. The fixture puts a
 * panel on the screen, gives it a linear move of 400 units down in half a second, and counts the
 * finished events. The tests play it, let time run, and compare the object's place with the one it
 * had before Play.
 */
#include "platform/ui/move_animation.hpp"

#include <gtest/gtest.h>

#include "platform/engine/world.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_factory.hpp"
#include "tests/platform/ui/ui_fixture.hpp"

using platform::MoveAnimation;
using platform::Vec2;

namespace {

class MoveAnimationTest : public UiFixture {
  protected:
    MoveAnimationTest() {
        platform::Image* apple = platform::ui::CreatePanel(*world, nullptr, "Apple", {100, 100});
        apple->rectTransform()->SetAnchoredPosition({200, 500});
        move = apple->gameObject().AddComponent<MoveAnimation>();
        move->offset = {0, -400};
        move->duration = 0.5f;
        // With a linear ease, half the time is half the way, which lets the tests work out places
        // in mid-move.
        move->ease = "Linear";
        move->onFinished.AddListener([this] { ++finished; });
        // The panel needs its layout before a test reads the starting place.
        Step();
    }
    Vec2 Place() const { return move->gameObject().localPosition().xy(); }

    MoveAnimation* move = nullptr;
    int finished = 0;
};

// Unlike the attention animations, the move ends at the new place and the layout keeps it
// there.
TEST_F(MoveAnimationTest, MovesByItsOffsetAndStaysThere) {
    const Vec2 start = Place();
    move->Play();
    RunFor(0.25);
    // Half of 0.5 s gives half of 400 units. One frame of 1/60 s moves about 13.3 units, so a
    // tolerance of 15 allows for a start one frame late.
    EXPECT_NEAR(Place().y, start.y - 200, 15);
    EXPECT_EQ(finished, 0);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(Place().x, start.x);
    EXPECT_FLOAT_EQ(Place().y, start.y - 400);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(move->IsPlaying());
    RunFor(1.0);
    EXPECT_FLOAT_EQ(Place().y, start.y - 400);
    EXPECT_EQ(finished, 1);
}

// A move on the game's clock stands still while the game is paused; by default it goes on.
TEST_F(MoveAnimationTest, OnTheGameClockItWaitsWhileTheGameIsPaused) {
    for (const bool realTime : {true, false}) {
        SCOPED_TRACE(realTime ? "real time" : "game time");
        move->realTime = realTime;
        finished = 0;
        // Read anew in each round, because the first round leaves the panel 400 units lower.
        const Vec2 start = Place();
        move->Play();
        RunFor(0.25);
        world->SetTimeScale(0);
        RunFor(1.0);
        // On real time the remaining 0.25 s passes during the pause. On game time the move is
        // still halfway and needs the 0.3 s after the time scale is back at 1.
        EXPECT_EQ(finished, realTime ? 1 : 0);
        world->SetTimeScale(1);
        RunFor(0.3);
        EXPECT_EQ(finished, 1);
        EXPECT_FLOAT_EQ(Place().y, start.y - 400);
    }
}

TEST_F(MoveAnimationTest, StopHaltsWhereItIsWithoutFinishing) {
    const Vec2 start = Place();
    move->Play();
    RunFor(0.25);
    move->Stop();
    const Vec2 halted = Place();
    EXPECT_LT(halted.y, start.y);
    EXPECT_GT(halted.y, start.y - 400);
    RunFor(1.0);
    EXPECT_EQ(Place().y, halted.y);
    EXPECT_EQ(finished, 0);
}

// A second play goes on from where the object is, so two plays move it twice as far.
TEST_F(MoveAnimationTest, PlayingAgainMovesOnFromWhereItIs) {
    const Vec2 start = Place();
    move->Play();
    RunFor(0.6);
    move->Play();
    RunFor(0.6);
    EXPECT_FLOAT_EQ(Place().y, start.y - 800);
    EXPECT_EQ(finished, 2);
}

TEST_F(MoveAnimationTest, AnUnknownEaseWarnsAndStillMoves) {
    move->ease = "Wobbly";
    const Vec2 start = Place();
    move->Play();
    // The ease name is looked up in Play itself: the warning is there before a frame has run.
    EXPECT_TRUE(log.Contains("MoveAnimation on \"Apple\": unknown ease \"Wobbly\", using OutQuad"));
    RunFor(0.6);
    EXPECT_FLOAT_EQ(Place().y, start.y - 400);
}

}  // namespace
