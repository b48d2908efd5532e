// Level 16 from its own template: "whatever you do, don't press the red button". The safe
// button is the wrong try; the red button passes the level, and every later check (pressed
// again and again) changes nothing.
#include "levels/level16.hpp"

#include <string>
#include <vector>

#include "core/game_manager.hpp"
#include "platform/ui/view.hpp"
#include "tests/support/play_scene_fixture.hpp"

namespace {

using platform::LogLevel;

class Level16Test : public PlaySceneFixture {
  protected:
    void SetUp() override {
        StartPlaying("en", 16);
        level = world->FindObjectOfType<Level16>();
        ASSERT_NE(level, nullptr);
    }
    Level16* level = nullptr;
};

TEST_F(Level16Test, TheSafeButtonIsWrongAndTheRedButtonPassesOnceHoweverOftenPressed) {
    ASSERT_TRUE(Tap("Level16/SafeSlot/SafeButton"));
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1);
    EXPECT_FALSE(level->IsPassed());

    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Tap("Level16/RedButton"));
    EXPECT_TRUE(level->IsPassed());
    EXPECT_EQ(MarksOnLevel("CorrectMark"), 1);
    EXPECT_EQ(world->Find("Level16/CorrectMark")->position(), level->target->position());
    RunFor(1.2);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);
    EXPECT_EQ(Data::LevelIndex(), 17);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
}

// The wrong mark of the safe button shows beside it: its words stay readable while the mark
// punches in.
TEST_F(Level16Test, TheSafeButtonsWrongMarkLeavesItsWordsInSight) {
    ASSERT_TRUE(Tap("Level16/SafeSlot/SafeButton"));
    const platform::GameObject* mark = world->Find("Level16/WrongMark");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(ShareHiddenBy(*mark, LevelBase::WrongMarkReach, "Level16/SafeSlot/SafeButton/Label"),
              0);
    EXPECT_TRUE(ClearOfTheBars(*mark, LevelBase::WrongMarkReach));
}

// Whoever calls the check passes the level; a second call is absorbed.
TEST_F(Level16Test, EveryCheckIsCorrectAndOnlyTheFirstCounts) {
    level->CheckWinCondition();
    level->CheckWinCondition();
    EXPECT_TRUE(level->IsPassed());
    EXPECT_EQ(MarksOnLevel("CorrectMark"), 1);
    EXPECT_EQ(MarksOnLevel("WrongMark"), 0);
    EXPECT_EQ(GameManager::Instance()->errorCount, GameManager::ErrorChances);
}

}  // namespace
