// Level 21 from its own template: two heads and two tails stick out from under the lily
// pads and one fish swims in sight; the heads and tails are two long fish, so three is right.
#include "levels/level21.hpp"

#include <string>

#include "core/game_manager.hpp"
#include "platform/ui/stepper.hpp"
#include "platform/ui/view.hpp"
#include "tests/support/stepper_level_fixture.hpp"

namespace {

using platform::Vec2;

using Level21Test = StepperLevelFixture<Level21, 21>;

// Five (every head, tail and fish in sight) and one (only the whole fish) are wrong at the
// stepper; three passes there.
TEST_F(Level21Test, FiveAndOneAreWrongAndThreePassesAtTheStepper) {
    AnswerWrong({5, 1});
    AnswerRight(3);
}

// Every lily pad slides aside and logs how far it went, a tap logging 0; a slide is no
// answer.
TEST_F(Level21Test, SlidingAPadLogsItsDistanceAndGivesNoVerdict) {
    struct Case {
        const char* pad;
        Vec2 by;
        const char* line;
    };
    for (const Case c : {Case{"Level21/Pad1", {300, 0}, "distance: 300"},
                         Case{"Level21/Pad3", {-90, 120}, "distance: 150"},
                         Case{"Level21/Pad5", {0, 0}, "distance: 0"}}) {
        SCOPED_TRACE(c.pad);
        log.Clear();
        const auto from = CentreOf(c.pad);
        ASSERT_TRUE(from);
        Drag(*from, *from + c.by);
        EXPECT_EQ(log.Texts(), std::vector<std::string>{c.line});
    }
    EXPECT_EQ(MarksOnLevel("WrongMark") + MarksOnLevel("CorrectMark"), 0);
    EXPECT_FALSE(level->IsPassed());
}

// A pad pulled far away stops at the pond's edge: never over the title card, under the stepper
// or off the side, so every pad stays in the pond with the fish it hides.
TEST_F(Level21Test, APadPulledFarStaysInThePond) {
    const platform::GameObject* pond = world->Find("Level21/Pond");
    ASSERT_NE(pond, nullptr);
    struct Case {
        const char* pad;
        Vec2 by;
    };
    for (const Case c : {Case{"Level21/Pad1", {0, 900}}, Case{"Level21/Pad3", {0, -900}},
                         Case{"Level21/Pad5", {900, 0}}, Case{"Level21/Pad3", {-900, 300}}}) {
        SCOPED_TRACE(testing::Message() << c.pad << " by " << c.by.x << ", " << c.by.y);
        const auto from = CentreOf(c.pad);
        ASSERT_TRUE(from);
        Drag(*from, *from + c.by);
        RunFor(0.3);
        // The water is an ellipse of 500 by 380 units around the middle of the pond picture.
        const platform::Vec3 off = world->Find(c.pad)->localPosition() - pond->localPosition();
        EXPECT_LT((off.x / 500) * (off.x / 500) + (off.y / 380) * (off.y / 380), 1.0f);
    }
    EXPECT_EQ(MarksOnLevel("WrongMark") + MarksOnLevel("CorrectMark"), 0);
}

// The distance is written in the log's plain number form, whole or not.
TEST_F(Level21Test, OnDragWritesTheDistanceAsAPlainNumber) {
    struct Case {
        float distance;
        const char* line;
    };
    for (const Case c :
         {Case{3, "distance: 3"}, Case{12.5f, "distance: 12.5"}, Case{0.25f, "distance: 0.25"},
          Case{1.0f / 3, "distance: 0.3333333"}, Case{1234.567f, "distance: 1234.567"}}) {
        log.Clear();
        level->OnDrag(c.distance);
        EXPECT_EQ(log.Texts(), std::vector<std::string>{c.line});
    }
    EXPECT_EQ(MarksOnLevel("WrongMark") + MarksOnLevel("CorrectMark"), 0);
}

}  // namespace
