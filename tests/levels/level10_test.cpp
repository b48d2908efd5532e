// Level 10 from its own template in the play scene: a sleeper who only gets up at the fifth
// poke, with a new reaction at each poke before it, and an alarm clock that does nothing.
#include "levels/level10.hpp"

#include <string>

#include "core/game_manager.hpp"
#include "platform/ui/view.hpp"
#include "tests/support/play_scene_fixture.hpp"

namespace {

using platform::GameObject;

class Level10Test : public PlaySceneFixture {
  protected:
    void SetUp() override {
        StartPlaying("en", 10);
        level = world->FindObjectOfType<Level10>();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(level->bedMan);
    }

    void Poke() { ASSERT_TRUE(Tap("Level10/Sleeper")); }
    // The name of the one pose that shows.
    std::string Pose() const {
        const GameObject* poses = world->Find("Level10/Sleeper/Poses");
        std::string shown;
        for (std::size_t i = 0; poses && i < poses->ChildCount(); ++i)
            if (poses->Child(i)->activeSelf())
                shown += (shown.empty() ? "" : "+") + poses->Child(i)->name();
        return shown;
    }

    Level10* level = nullptr;
};

// Checks one to four: a reaction and nothing else (no mark, no error). The fifth: the correct
// mark at the sleeper, who jumps up. A sixth: nothing.
TEST_F(Level10Test, OnlyTheFifthPokeWakesHimAndEachOneBeforeShowsAReaction) {
    EXPECT_EQ(Pose(), "Asleep");
    const char* const reactions[] = {"Snoring", "TurnedOver", "Mumbling", "Stirring"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        Poke();
        EXPECT_EQ(level->Count(), i + 1);
        EXPECT_EQ(Pose(), reactions[i]);
        EXPECT_EQ(MarksOnLevel("CorrectMark") + MarksOnLevel("WrongMark"), 0);
        EXPECT_FALSE(level->IsPassed());
        EXPECT_EQ(GameManager::Instance()->errorCount, GameManager::ErrorChances);
    }

    Poke();
    EXPECT_TRUE(level->IsPassed());
    EXPECT_EQ(Pose(), "Awake");
    ASSERT_EQ(MarksOnLevel("CorrectMark"), 1);
    EXPECT_EQ(world->Find("Level10/CorrectMark")->position(), level->bedMan->position());

    Poke();
    EXPECT_EQ(level->Count(), 6);
    EXPECT_EQ(Pose(), "Awake");
    EXPECT_EQ(MarksOnLevel("CorrectMark"), 1);
    EXPECT_EQ(MarksOnLevel("WrongMark"), 0);
    RunFor(1.2);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);
    EXPECT_EQ(Data::LevelIndex(), 11);
}

// The alarm clock is the obvious try: a wrong mark at the clock, and he sleeps on.
TEST_F(Level10Test, TheAlarmClockIsWrongAndLeavesTheCountAlone) {
    ASSERT_TRUE(Tap("Level10/ClockSlot/Clock"));
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1);
    EXPECT_EQ(GameManager::Instance()->errorCount, GameManager::ErrorChances - 1);
    EXPECT_EQ(level->Count(), 0);
    EXPECT_EQ(Pose(), "Asleep");
}

// Each mark sits beside what the player is looking at: the wrong mark leaves most of the
// shaking clock in sight even at the peak of its punch, and the correct mark, grown whole,
// leaves the man who jumped up (and what he says) in sight.
TEST_F(Level10Test, TheMarksLeaveTheClockAndTheWokenManInSight) {
    ASSERT_TRUE(Tap("Level10/ClockSlot/Clock"));
    const GameObject* wrong = world->Find("Level10/WrongMark");
    ASSERT_NE(wrong, nullptr);
    EXPECT_LT(ShareHiddenBy(*wrong, LevelBase::WrongMarkReach, "Level10/ClockSlot/Clock"), 0.25f);

    for (int i = 0; i < 5; ++i) Poke();
    const GameObject* correct = world->Find("Level10/CorrectMark");
    ASSERT_NE(correct, nullptr);
    const std::string awake = "Level10/Sleeper/Poses/Awake/";
    EXPECT_LT(ShareHiddenBy(*correct, LevelBase::CorrectMarkScale, awake + "Man"), 0.15f);
    EXPECT_EQ(ShareHiddenBy(*correct, LevelBase::CorrectMarkScale, awake + "Bubble"), 0);
    EXPECT_TRUE(ClearOfTheBars(*correct, LevelBase::CorrectMarkScale));
}

// Opened again (home, then play), the level counts from zero and he is asleep again.
TEST_F(Level10Test, OpenedAgainItCountsFromZero) {
    for (int i = 0; i < 3; ++i) Poke();
    ASSERT_EQ(level->Count(), 3);
    ASSERT_TRUE(Tap("Canvas/BottomBar/HomeButton"));
    RunFor(1.0);
    ASSERT_TRUE(Tap("Canvas/HomeView/PlayButton"));
    RunFor(1.0);
    level = world->FindObjectOfType<Level10>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Count(), 0);
    EXPECT_EQ(Pose(), "Asleep");
    for (int i = 0; i < 4; ++i) Poke();
    EXPECT_FALSE(level->IsPassed());
    Poke();
    EXPECT_TRUE(level->IsPassed());
}

TEST_F(Level10Test, CorrectPassesAtItsTarget) {
    GameObject* clock = world->Find("Level10/ClockSlot/Clock");
    level->Correct(clock);
    EXPECT_TRUE(level->IsPassed());
    EXPECT_EQ(world->Find("Level10/CorrectMark")->position(), clock->position());
}

}  // namespace
