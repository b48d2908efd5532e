// Level 22 from its own template: 80 shakes in a 10-second countdown, too many for one hand;
// the phone picture, tapped, brings a second phone and every shake counts twice.
#include "levels/level22.hpp"

#include "core/data.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_animation.hpp"
#include "platform/ui/view.hpp"
#include "tests/support/shake_countdown_fixture.hpp"

namespace {

class Level22Test : public ShakeCountdownFixture<Level22, 22> {
  protected:
    float PhonesOpacity() const {
        return world->Find("Level22/ExtraPhone")->GetComponent<platform::Image>()->color.a;
    }
    platform::Color CountColour() const {
        return world->Find("Level22/Counter/Count")->GetComponent<platform::Text>()->color;
    }
};

// The obvious try falls one short: 79 shakes are a wrong answer when the time is up, the
// text shows the full time again and, once the player has seen the 79, the counter reads 0;
// the next countdown, with 80, passes.
TEST_F(Level22Test, SeventyNineShakesFailAndEightyPass) {
    EXPECT_EQ(TextOf("Timer/Time"), "00:10");
    PressStart();
    Shake(79);
    EXPECT_EQ(TextOf("Counter/Count"), "79");
    RunOutTheClock();
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1);
    EXPECT_EQ(ErrorsCounted(), 1);
    EXPECT_EQ(Logged("Shake goal not achieved."), 1);
    EXPECT_EQ(TextOf("Timer/Time"), "00:10");
    RunFor(0.5);
    EXPECT_EQ(TextOf("Timer/Time"), "00:10") << "nothing runs on after the countdown";
    EXPECT_EQ(TextOf("Counter/Count"), "79") << "the player sees how close it was";
    RunFor(0.8);
    EXPECT_EQ(TextOf("Counter/Count"), "0") << "then the counter is ready for the next try";
    EXPECT_EQ(TextOf("Timer/Time"), "00:10");
    EXPECT_FALSE(level->IsPassed());

    PressStart();
    EXPECT_EQ(TextOf("Counter/Count"), "0");
    Shake(80);
    RunOutTheClock();
    EXPECT_TRUE(level->IsPassed());
    EXPECT_EQ(MarksOnLevel("CorrectMark"), 1);
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1);
    RunFor(1.2);
    EXPECT_EQ(Logged("Shake goal achieved!"), 1) << "the verdict is given once";
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);
    EXPECT_EQ(Data::LevelIndex(), 23);
}

// The text counts down with the countdown, and the verdict comes at its end, not when the
// goal is reached.
TEST_F(Level22Test, TheTimeRunsDownAndTheVerdictComesAfterTenSeconds) {
    PressStart();
    Shake(80);
    struct Moment {
        double at;  // seconds after the start, about
        const char* shows;
    };
    const Moment moments[] = {{2.5, "00:07"}, {6.5, "00:03"}, {9.8, "00:00"}};
    double elapsed = 83.0 / 60;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        RunFor(m.at - elapsed);
        elapsed = m.at;
        EXPECT_EQ(TextOf("Timer/Time"), m.shows);
        EXPECT_TRUE(level->isStart);
        EXPECT_EQ(MarksOnLevel("CorrectMark"), 0);
    }
    RunFor(0.3);
    EXPECT_EQ(MarksOnLevel("CorrectMark"), 1);
    EXPECT_FALSE(level->isStart);
}

// With the second phone 40 shakes count 80. A missed goal takes the doubling away although
// the two phones still show (faded, so the player sees they no longer help); the next
// countdown starts from 0 and 10 and counts single shakes until the phones are tapped again.
TEST_F(Level22Test, TwoPhonesCountEveryShakeTwiceUntilACountdownFails) {
    ASSERT_TRUE(Shows("Phone"));
    ASSERT_FALSE(Shows("ExtraPhone"));
    TapThePhone();
    EXPECT_TRUE(level->isDouble);
    EXPECT_FALSE(Shows("Phone"));
    EXPECT_TRUE(Shows("ExtraPhone"));
    EXPECT_EQ(PhonesOpacity(), 1) << "shown by the tap that doubles: in full at once";

    PressStart();
    Shake(39);
    EXPECT_EQ(level->shakeCount, 78);
    RunOutTheClock();
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1);
    EXPECT_FALSE(level->isDouble);
    EXPECT_TRUE(Shows("ExtraPhone"));
    EXPECT_FALSE(Shows("Phone"));
    EXPECT_EQ(level->shakeCount, 0);
    EXPECT_EQ(level->timer, ShakeCountdown::CountdownSeconds);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(PhonesOpacity(), 0.4f);

    PressStart();
    EXPECT_EQ(level->shakeCount, 0);
    Shake(20);
    EXPECT_EQ(level->shakeCount, 20) << "single again";
    TapThePhone();
    RunFor(0.5);
    EXPECT_EQ(PhonesOpacity(), 1);
    Shake(30);
    EXPECT_EQ(level->shakeCount, 80);
    RunOutTheClock();
    EXPECT_TRUE(level->IsPassed());
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1);
}

// The verdict waits for the end of the countdown, but the counter tells the player at once
// that the goal is reached: its number turns green at 80 and back for the next countdown.
TEST_F(Level22Test, TheCounterTurnsGreenOnceTheGoalIsReached) {
    const platform::Color first = CountColour();
    PressStart();
    Shake(79);
    RunFor(0.3);
    EXPECT_EQ(CountColour(), first);
    Shake(1);
    RunFor(0.3);
    EXPECT_EQ(CountColour(), platform::Color::Hex(0x2ea466));
    EXPECT_TRUE(level->isStart);
    EXPECT_FALSE(level->IsPassed());
    RunOutTheClock();
    EXPECT_TRUE(level->IsPassed());
}

// Start pressed during a countdown starts it over: count and time from the beginning.
TEST_F(Level22Test, StartDuringACountdownStartsItOver) {
    PressStart();
    Shake(50);
    RunFor(4.0);
    EXPECT_EQ(TextOf("Timer/Time"), "00:05");
    PressStart();
    EXPECT_EQ(level->shakeCount, 0);
    RunFor(1.5);
    EXPECT_EQ(TextOf("Timer/Time"), "00:08");
    RunFor(5.0);
    EXPECT_EQ(TextOf("Timer/Time"), "00:03");
    EXPECT_TRUE(level->isStart);
    RunOutTheClock();
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1);
}

// A player who has not thought of the phone picture gets nudged: a "+" shows on it after the
// first missed countdown (not before); dragging the picture, instead of
// tapping it, is answered with a wrong mark.
TEST_F(Level22Test, AMissedCountdownPutsAPlusOnThePhoneAndADragOnItIsWrong) {
    auto plusShown = [this] { return world->Find("Level22/Phone/Plus") != nullptr; };
    EXPECT_FALSE(plusShown());
    PressStart();
    Shake(10);
    RunFor(4.0);
    EXPECT_FALSE(plusShown()) << "not while the first countdown runs";
    RunOutTheClock();
    EXPECT_TRUE(plusShown());

    const auto phone = CentreOf("Level22/Phone");
    ASSERT_TRUE(phone);
    const int before = MarksOnLevel("WrongMark");
    Finger(platform::PointerPhase::Down, *phone);
    for (int i = 1; i <= 8; ++i)
        Finger(platform::PointerPhase::Move, *phone + platform::Vec2(0, 30.0f * i));
    Finger(platform::PointerPhase::Up, *phone + platform::Vec2(0, 240));
    EXPECT_EQ(MarksOnLevel("WrongMark"), before + 1);
    EXPECT_FALSE(level->isDouble) << "a drag is no tap";
}

// The clock and the counter look like things to press: they bounce under a finger, and that
// is all (no wrong mark, the clock does not start).
TEST_F(Level22Test, TheClockAndTheCounterOnlyBounce) {
    for (const char* part : {"Timer", "Counter"}) {
        SCOPED_TRACE(part);
        const auto* bounce = world->Find(Path(part))->GetComponent<platform::UiAnimation>();
        ASSERT_NE(bounce, nullptr);
        ASSERT_TRUE(Tap(Path(part)));
        EXPECT_TRUE(bounce->IsPlaying());
        RunFor(1.0);
    }
    EXPECT_EQ(MarksOnLevel("WrongMark"), 0);
    EXPECT_FALSE(level->isStart);
    EXPECT_EQ(TextOf("Timer/Time"), "00:10");
}

}  // namespace
