#include "levels/level27.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "levels/pose_sequence.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/ui_animation.hpp"
#include "tests/support/play_scene_fixture.hpp"

namespace {

using platform::PointerPhase;
using platform::Vec2;

// Level 27 from its own template in the play scene: three kittens in a basket, each with a
// hold detector reporting to the level and a slower one that wakes the kitten held alone.
class Level27Test : public PlaySceneFixture {
  protected:
    void SetUp() override { StartPlaying("en-US", 27); }

    Level27* Level() const { return LevelOnScreen<Level27>(); }
    static std::string Kitten(int i) { return "Level27/Basket/Kitten" + std::to_string(i); }
    Vec2 KittenCentre(int i) const { return CentreOf(Kitten(i) + "/Waker").value_or(Vec2{-1, -1}); }
    // Finger i (1 to 3) pressed on kitten i in the next frame.
    void Press(int i) { Push(PointerPhase::Down, KittenCentre(i), i); }
    void Lift(int i) { Push(PointerPhase::Up, KittenCentre(i), i); }
    int Count(const std::string& text) const {
        const std::vector<std::string> texts = log.Texts();
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }
    bool Drowsy(int i) const {
        const platform::GameObject* drowsy = world->Find(Kitten(i) + "/Picture/Poses/Awake/Drowsy");
        return drowsy && drowsy->GetComponent<platform::Graphic>()->IsActiveAndEnabled();
    }
    bool Shaking(int i) const {
        return world->Find(Kitten(i) + "/Picture")
            ->GetComponent<platform::UiAnimation>()
            ->IsPlaying();
    }
    bool Asleep(int i) const {
        const platform::GameObject* poses = world->Find(Kitten(i) + "/Picture/Poses");
        return poses && poses->GetComponent<PoseSequence>()->Index() == 1;
    }
};

// Each frame with all three held logs once, up to the frame in which a finger lifts; the first
// kitten's detector alone logs its changes.
TEST_F(Level27Test, AllThreeHeldLogsLevelPassEveryFrameUntilOneIsReleased) {
    ASSERT_NE(Level(), nullptr);
    for (int i = 1; i <= 3; ++i) Press(i);
    Step();
    RunFor(0.3);
    ASSERT_TRUE(Level()->isHeld1 && Level()->isHeld2 && Level()->isHeld3);
    const int before = Count("Level Pass");
    EXPECT_GE(before, 1);
    Step(10);
    EXPECT_EQ(Count("Level Pass"), before + 10);
    Lift(2);
    Step();
    EXPECT_FALSE(Level()->isHeld2);
    const int afterRelease = Count("Level Pass");
    Step(10);
    EXPECT_EQ(Count("Level Pass"), afterRelease) << "no more once a kitten is let go";
    EXPECT_EQ(Count("hold: True"), 1);
    EXPECT_EQ(Count("hold: False"), 0) << "kitten 1 is still held";
    Lift(1);
    Step();
    EXPECT_EQ(Count("hold: False"), 1);
    EXPECT_TRUE(Level()->isHeld3);
}

struct PartialHold {
    const char* name;
    std::vector<int> kittens;  // held at once
    double seconds;            // for this long
    int wrong;                 // kittens kept awake by the others
};

class Level27PartialTest : public Level27Test, public ::testing::WithParamInterface<PartialHold> {};

// Fewer than three never play the lullaby; each kitten held past the waking time (a little
// over a second) counts a wrong answer, a shorter hold counts none.
TEST_P(Level27PartialTest, FewerThanThreeHoldsNeverPass) {
    const PartialHold& c = GetParam();
    ASSERT_NE(Level(), nullptr);
    const platform::UiAnimation* lullaby = Level()->animator.get();
    ASSERT_NE(lullaby, nullptr);
    for (int i : c.kittens) Press(i);
    Step();
    for (double t = 0; t < c.seconds; t += FrameSeconds) {
        Step();
        ASSERT_FALSE(lullaby->IsPlaying());
    }
    for (int i : c.kittens) Lift(i);
    Step();
    RunFor(2.0);
    EXPECT_EQ(Count("Level Pass"), 0);
    EXPECT_EQ(MarksOnLevel("WrongMark"), c.wrong);
    EXPECT_EQ(ErrorsCounted(), c.wrong);
    EXPECT_FALSE(Level()->IsPassed());
    EXPECT_FALSE(Asleep(1) || Asleep(2) || Asleep(3));
}

INSTANTIATE_TEST_SUITE_P(Holds, Level27PartialTest,
                         ::testing::Values(PartialHold{"OneBriefly", {1}, 1.1, 0},
                                           PartialHold{"OneJustOverTheWakingTime", {3}, 1.4, 1},
                                           PartialHold{"OneLong", {2}, 2.7, 1},
                                           PartialHold{"TwoBriefly", {1, 3}, 1.1, 0},
                                           PartialHold{"TwoLong", {2, 3}, 2.7, 2}),
                         [](const ::testing::TestParamInfo<PartialHold>& info) {
                             return info.param.name;
                         });

// All three held, one after the other (the first one longer than the waking time, since
// each new finger starts the others' waking time over): the lullaby's end puts them to sleep and
// passes the level once, although the fingers stay on long after it and past the waking time.
TEST_F(Level27Test, TheLullabysEndPassesOnceAndNoKittenWakesDuringIt) {
    ASSERT_NE(Level(), nullptr);
    Press(1);
    Step();
    RunFor(0.6);
    Press(2);
    Step();
    RunFor(0.6);
    Press(3);
    Step();
    RunFor(0.35);
    EXPECT_TRUE(Level()->animator->IsPlaying());
    EXPECT_FALSE(Level()->IsPassed()) << "the animation decides, not the holds";
    RunFor(1.6);
    EXPECT_TRUE(Level()->IsPassed());
    EXPECT_TRUE(Asleep(1) && Asleep(2) && Asleep(3));
    EXPECT_FALSE(Drowsy(1) || Drowsy(2) || Drowsy(3)) << "fast asleep, not drowsy";
    RunFor(3.0);  // still held: the lullaby is asked for again, and ends again
    for (int i = 1; i <= 3; ++i) Lift(i);
    Step();
    EXPECT_EQ(MarksOnLevel("CorrectMark"), 1);
    EXPECT_EQ(MarksOnLevel("WrongMark"), 0);
    EXPECT_EQ(ErrorsCounted(), 0);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);
}

// A kitten held alone shows at once that it gets drowsy; a little over a second later the two
// others shake it awake, with the wrong mark at it. Let go sooner, it just wakes up again.
TEST_F(Level27Test, AKittenHeldAloneGetsDrowsyThenTheOthersWakeIt) {
    Press(2);
    Step();
    RunFor(0.35);
    EXPECT_TRUE(Drowsy(2)) << "at once";
    EXPECT_FALSE(Drowsy(1) || Drowsy(3));
    RunFor(0.8);
    EXPECT_TRUE(Drowsy(2));
    EXPECT_EQ(MarksOnLevel("WrongMark"), 0);
    RunFor(0.25);
    EXPECT_FALSE(Drowsy(2)) << "woken";
    EXPECT_TRUE(Shaking(1) && Shaking(3)) << "by the two others";
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1);
    Lift(2);
    Step();
    EXPECT_FALSE(Drowsy(2));

    Press(1);
    Step();
    RunFor(0.35);
    EXPECT_TRUE(Drowsy(1));
    Lift(1);
    Step();
    EXPECT_FALSE(Drowsy(1)) << "let go: awake again";
    RunFor(2.0);
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1);
}

// The moon and the stars are no way to put kittens to sleep, nor is a poke at a kitten: a tap
// there is a wrong try (a quick run of taps on a kitten is one).
TEST_F(Level27Test, TheMoonTheStarsAndAPokedKittenAnswerATapWithTheWrongMark) {
    ASSERT_TRUE(Tap("Level27/Moon"));
    RunFor(0.2);
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1);
    ASSERT_TRUE(Tap("Level27/Stars"));
    RunFor(0.2);
    EXPECT_EQ(ErrorsCounted(), 2);
    ASSERT_TRUE(Tap("Level27/Basket/Kitten2/Waker"));
    RunFor(0.1);
    ASSERT_TRUE(Tap("Level27/Basket/Kitten2/Waker"));
    RunFor(0.6);
    EXPECT_EQ(ErrorsCounted(), 3);
    EXPECT_FALSE(Level()->IsPassed());
}

// Three at once for a moment is enough: once started, the lullaby runs to its end.
TEST_F(Level27Test, AMomentOfAllThreeStartsTheLullabyThatEndsWithoutThem) {
    for (int i = 1; i <= 3; ++i) Press(i);
    Step();
    RunFor(0.3);
    ASSERT_TRUE(Level()->animator->IsPlaying());
    for (int i = 1; i <= 3; ++i) Lift(i);
    Step();
    RunFor(1.6);
    EXPECT_TRUE(Level()->IsPassed());
    EXPECT_EQ(MarksOnLevel("CorrectMark"), 1);
}

}  // namespace
