/*
 * Plays a level's right and wrong answers through a running play screen and checks what follows:
 * the mark on the level, the haptic, the sound, the error count and the saved level index. The
 * fixture starts the game and empties the haptics and audio recorders, so a test sees just what
 * its own calls cause. A correct answer acts in two stages, first the mark and its feedback, then
 * completion once the mark has grown, so tests step time with RunFor before reading
 * Data::LevelIndex().
 */
#include "levels/level_base.hpp"

#include <string>
#include <vector>

#include "core/level_factory.hpp"
#include "levels/level_continue.hpp"
#include "platform/haptics/haptic_preset.hpp"
#include "tests/core/play_screen_fixture.hpp"

namespace {

using platform::HapticPreset;
using platform::LogLevel;

class LevelBaseTest : public PlayScreenFixture {
  protected:
    LevelBaseTest() {
        BuildScreen(3);
        game->StartGame();
        RunFor(1.0);
        haptics.Clear();
        audio.ClearCalls();
    }
    // Searches the level's direct children and returns the first with that name, or null. A level
    // must be loaded, because the pointer from CurrentLevel() is used unchecked.
    platform::GameObject* Mark(const std::string& name) const {
        platform::GameObject* level = levels->CurrentLevel();
        for (std::size_t i = 0; i < level->ChildCount(); ++i)
            if (level->Child(i)->name() == name) return level->Child(i);
        return nullptr;
    }
};

// Completion falls between 0.75 and 0.8 seconds after the answer: the index is still 1 at 0.75 and
// is 2 at 0.8, when the mark reaches its full scale of 1.2. The answer is given twice, and the
// last two seconds show that the second one does not move the index on again.
TEST_F(LevelBaseTest, ACorrectAnswerPassesOnceAndCompletesWhenTheMarkHasGrown) {
    platform::GameObject* spot = world->CreateObject("Spot", levels->CurrentLevel());
    spot->SetPosition({300, 700});
    Current()->OnCorrectAnswer(spot);
    Current()->OnCorrectAnswer(spot);

    EXPECT_TRUE(Current()->IsPassed());
    EXPECT_EQ(CountUnderLevel("CorrectMark"), 1);
    platform::GameObject* mark = Mark("CorrectMark");
    EXPECT_EQ(mark->position(), (platform::Vec3{300, 700, 0}));
    EXPECT_EQ(mark->localScale().x, 0.0f);
    EXPECT_EQ(haptics.played(), std::vector<HapticPreset>{HapticPreset::Success});
    EXPECT_EQ(OneShots("correct"), 1);

    RunFor(0.75);
    EXPECT_EQ(Data::LevelIndex(), 1);
    EXPECT_GT(mark->localScale().x, 0.9f);
    RunFor(0.05);
    EXPECT_EQ(Data::LevelIndex(), 2);
    EXPECT_FLOAT_EQ(mark->localScale().x, 1.2f);
    EXPECT_EQ(OneShots("success"), 1);
    RunFor(2.0);
    EXPECT_EQ(Data::LevelIndex(), 2);
}

TEST_F(LevelBaseTest, WithVibrationAndEffectsOffTheMarkAndCompletionStillHappen) {
    Data::SetVibration(false);
    Data::SetVolumeEffect(false);
    Current()->OnCorrectAnswer(levels->CurrentLevel());
    EXPECT_EQ(CountUnderLevel("CorrectMark"), 1);
    EXPECT_TRUE(haptics.played().empty());
    EXPECT_TRUE(audio.Calls(platform::AudioCall::Kind::OneShot).empty());
    RunFor(0.8);
    EXPECT_EQ(Data::LevelIndex(), 2);
}

// The Success haptic is cleared first so that the RigidImpact stands alone in the list. Either of
// two wrong sounds may play, hence the sum of both counts.
TEST_F(LevelBaseTest, AWrongAnswerAfterTheCorrectOneIsStillMarkedAndCounted) {
    Current()->OnCorrectAnswer(levels->CurrentLevel());
    haptics.Clear();
    Current()->OnWrongAnswer(levels->CurrentLevel());
    EXPECT_EQ(CountUnderLevel("WrongMark"), 1);
    EXPECT_EQ(haptics.played(), std::vector<HapticPreset>{HapticPreset::RigidImpact});
    EXPECT_EQ(OneShots("wrong1") + OneShots("wrong2"), 1);
    EXPECT_EQ(game->errorCount, 4);
}

// IsPassed() turns true even without a template, but the haptic and the completion come after the
// mark and are not reached. The wrong answer stops before it is counted: errorCount stays at 5,
// where a marked one brings it to 4.
TEST_F(LevelBaseTest, AMissingMarkTemplateStopsAtThatStepWithOneErrorLine) {
    ui->correctPrefab = nullptr;
    ui->wrongPrefab = nullptr;
    Current()->OnCorrectAnswer(levels->CurrentLevel());
    Current()->OnWrongAnswer(levels->CurrentLevel());
    EXPECT_TRUE(Current()->IsPassed());
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"LevelBase: UIManager.correctPrefab is not set",
                                        "LevelBase: UIManager.wrongPrefab is not set"}));
    EXPECT_TRUE(haptics.played().empty());
    EXPECT_EQ(game->errorCount, 5);
    RunFor(1.0);
    EXPECT_EQ(Data::LevelIndex(), 1);
}

// Level 2 is loaded while level 1's mark is still growing. After a full second, longer than the
// 0.8 that completion takes, the index is still 1.
TEST_F(LevelBaseTest, ALevelReplacedBeforeItsMarkHasGrownNeverCompletes) {
    Data::SetLevelUnlock(2, true);
    Current()->OnCorrectAnswer(levels->CurrentLevel());
    levels->LoadLevel(2);
    RunFor(1.0);
    EXPECT_EQ(Data::LevelIndex(), 1);
}

TEST_F(LevelBaseTest, AContinuePageHidesTheTitleUntilItIsReplaced) {
    LevelFactory::RegisterLevelPrefab(
        9,
        std::make_shared<CodeTemplate>("Continue", [](platform::World& w, platform::GameObject* p) {
            platform::GameObject* root = w.CreateObject("Continue", p);
            root->AddComponent<LevelContinue>();
            return std::vector<platform::GameObject*>{root};
        }));
    Data::SetLevelUnlock(9, true);
    levels->LoadLevel(9);
    EXPECT_FALSE(ActiveSelf(ui->titleObject));
    levels->CurrentLevel()->GetComponent<LevelContinue>()->CheckWinCondition();
    RunFor(1.0);
    EXPECT_EQ(Data::LevelIndex(), 1);
    levels->LoadLevel(1);
    EXPECT_TRUE(ActiveSelf(ui->titleObject));
}

}  // namespace
