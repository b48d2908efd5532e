// Level 23 from its own template: 2000 shakes in a 10-second countdown, which no hand and no
// pair of phones can reach; the number in the title, tapped, lowers the goal to 20.
#include "levels/level23.hpp"

#include <algorithm>

#include "core/data.hpp"
#include "core/game_manager.hpp"
#include "platform/ui/ui_animation.hpp"
#include "platform/ui/view.hpp"
#include "tests/support/shake_countdown_fixture.hpp"
#include "ui/ui_manager.hpp"

namespace {

using Level23Test = ShakeCountdownFixture<Level23, 23>;

// A shake every frame of the countdown, on two phones, is still far below 2000: a wrong
// answer, and the countdown text stays where the time ran out; the counter, once its count has
// been seen, goes back to 0 as in level 22.
TEST_F(Level23Test, EvenAShakeEveryFrameOnTwoPhonesFailsAndTheTextStaysAtZero) {
    EXPECT_EQ(TextOf("Title/Number/Digits"), "2000");
    TapThePhone();
    PressStart();
    for (int frames = 0; frames < 700 && level->isStart; ++frames) Shake(1);
    EXPECT_FALSE(level->isStart);
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1);
    EXPECT_EQ(Logged("Shake goal not achieved."), 1);
    EXPECT_EQ(TextOf("Timer/Time"), "00:00");
    RunFor(0.5);
    EXPECT_EQ(TextOf("Timer/Time"), "00:00");
    EXPECT_NE(TextOf("Counter/Count"), "0") << "the player sees how far it got";
    RunFor(1.0);
    EXPECT_EQ(TextOf("Counter/Count"), "0") << "then the counter is ready for the next try";
    EXPECT_EQ(TextOf("Timer/Time"), "00:00");
    EXPECT_FALSE(level->IsPassed());
}

// The goal is the count itself, not a frame budget: 1999 counted shakes fail, 2000 pass.
TEST_F(Level23Test, TheGoalIsTwoThousandCountedShakes) {
    for (const int counted : {1999, 2000}) {
        SCOPED_TRACE(counted);
        PressStart();
        level->shakeCount = counted;
        RunOutTheClock();
    }
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1);
    EXPECT_TRUE(level->IsPassed());
}

// Tapped before a countdown, the number in the title reads 20 and 20 shakes pass; 19 do not.
TEST_F(Level23Test, TheTappedNumberReadsTwentyAndTwentyShakesPass) {
    ASSERT_TRUE(Tap(Path("Title/Number")));
    EXPECT_EQ(TextOf("Title/Number/Digits"), "20");
    EXPECT_EQ(level->targetCount, Level23::LoweredGoal);
    for (const int shakes : {19, 20}) {
        SCOPED_TRACE(shakes);
        PressStart();
        Shake(shakes);
        RunOutTheClock();
    }
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1);
    EXPECT_TRUE(level->IsPassed());
    RunFor(1.2);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);
    EXPECT_EQ(Data::LevelIndex(), 24);
}

// The number tapped pops (a big swell that settles back); dragged off, like level 1's title, it
// does not come along: the title shakes "no", a wrong mark shows on the number and the goal
// stays 2000. The number is a target a thumb finds: at least 44 CSS px on a 360 x 640 phone,
// whose 360 px carry the reference width of 1080.
TEST_F(Level23Test, TheNumberPopsWhenTappedAndADragIsWrong) {
    const platform::GameObject* number = world->Find(Path("Title/Number"));
    ASSERT_NE(number, nullptr);
    const platform::Rect bounds = *BoundsOf(*number);
    EXPECT_GE(bounds.height * 360 / 1080, 44.0f);
    EXPECT_GE(bounds.width * 360 / 1080, 44.0f);

    const auto at = CentreOf(Path("Title/Number"));
    ASSERT_TRUE(at);
    Drag(*at, *at + platform::Vec2{0, -400});
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1);
    EXPECT_EQ(ErrorsCounted(), 1);
    EXPECT_TRUE(world->Find(Path("Title"))->GetComponent<platform::UiAnimation>()->IsPlaying());
    EXPECT_EQ(level->targetCount, 2000);
    EXPECT_EQ(TextOf("Title/Number/Digits"), "2000");

    const float rest = number->localScale().x;
    ASSERT_TRUE(Tap(Path("Title/Number")));
    float widest = rest;
    for (int i = 0; i < 40; ++i) {
        Step();
        widest = std::max(widest, number->localScale().x);
    }
    EXPECT_GT(widest, rest * 1.3f);
    EXPECT_FLOAT_EQ(number->localScale().x, rest);
    EXPECT_EQ(TextOf("Title/Number/Digits"), "20");
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1);
}

// The other words of the title are natural tries too (change "10 seconds", tap "shake"): each
// tap or drag is a wrong mark where it was made, and the title shakes "no"; the goal stays
// 2000. The clock and the counter only bounce at a touch: they show, they do not answer.
TEST_F(Level23Test, TheOtherWordsAreWrongAndTheClockAndCounterOnlyBounce) {
    const struct {
        const char* part;
        bool drag;
        bool wrong;
    } cases[] = {
        // The clock and the counter first: a fourth wrong try would bring the error popup.
        {"Timer", false, false},      {"Counter", false, false},    {"Title/Top", false, true},
        {"Title/Before", true, true}, {"Title/After", false, true},
    };
    // The mark shown last: the level's last child of that name.
    const auto newestMark = [this] {
        const platform::GameObject* root = &level->gameObject();
        const platform::GameObject* mark = nullptr;
        for (std::size_t i = 0; i < root->ChildCount(); ++i)
            if (root->Child(i)->name() == "WrongMark") mark = root->Child(i);
        return mark;
    };
    int marks = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.part << (c.drag ? " dragged" : " tapped"));
        const auto at = CentreOf(Path(c.part));
        ASSERT_TRUE(at);
        if (c.drag) {
            Drag(*at, *at + platform::Vec2{0, -300});
        } else {
            ASSERT_TRUE(Tap(Path(c.part)));
        }
        const auto bounce = c.wrong ? "Title" : c.part;
        EXPECT_TRUE(world->Find(Path(bounce))->GetComponent<platform::UiAnimation>()->IsPlaying());
        if (c.wrong) ++marks;
        EXPECT_EQ(ErrorsCounted(), marks);
        ASSERT_EQ(MarksOnLevel("WrongMark"), marks);
        if (c.wrong) {
            // On the word, or as near as the level's top edge lets the mark come.
            const platform::Vec3 word = world->Find(Path(c.part))->position();
            EXPECT_LT((newestMark()->position() - word).xy().Length(), 100.0f);
        }
        RunFor(1.0);
    }
    EXPECT_EQ(level->targetCount, 2000);
    EXPECT_EQ(TextOf("Title/Number/Digits"), "2000");
    EXPECT_FALSE(level->isStart) << "the clock does not start at a touch";
}

// Tapped during a countdown, the number lowers the goal of that very countdown.
TEST_F(Level23Test, TheNumberTappedDuringACountdownCountsForIt) {
    PressStart();
    Shake(12);
    ASSERT_TRUE(Tap(Path("Title/Number")));
    Shake(8);
    RunOutTheClock();
    EXPECT_TRUE(level->IsPassed());
    EXPECT_EQ(MarksOnLevel("WrongMark"), 0);
}

// The title's number belongs to the play screen and outlives the level: a new level 23 asks
// for 2000 again, in its title as in its goal.
TEST_F(Level23Test, OpenedAgainTheLevelAsksForTwoThousandAgain) {
    ASSERT_TRUE(Tap(Path("Title/Number")));
    ASSERT_EQ(TextOf("Title/Number/Digits"), "20");
    GameManager::Instance()->OpenLevel(23);
    RunFor(1.0);
    level = LevelOnScreen<Level23>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->targetCount, 2000);
    EXPECT_EQ(TextOf("Title/Number/Digits"), "2000");
}

}  // namespace
