/*
 * Checks when the level manager accepts a level, how it swaps the old one for the new, and which
 * template the factory uses when a number is registered twice. The constructor builds a screen
 * with three levels. Tests then unlock levels in the stored data, load them, and read the journal
 * for the order of destroying and waking. Simulated time separates the swap, which happens within
 * the call, from the texts, which follow later.
 */
#include "core/level_manager.hpp"

#include <string>
#include <vector>

#include "core/level_factory.hpp"
#include "tests/core/play_screen_fixture.hpp"

namespace {

using platform::LogLevel;

class LevelManagerTest : public PlayScreenFixture {
  protected:
    LevelManagerTest() {
        BuildScreen(3);
        ui->playView->ShowInstantly();  // levels wake only under a shown play view
    }
    std::string TitleKey() const { return ui->titleTransition->TranslationName(); }
};

TEST_F(LevelManagerTest, FirstRunUnlocksLevelOneOnlyAndRefusesLockedOrInvalidLevels) {
    EXPECT_TRUE(levels->IsLevelUnlocked(1));
    EXPECT_FALSE(levels->IsLevelUnlocked(2));
    levels->LoadLevel(1);
    ASSERT_EQ(CurrentNumber(), 1);
    EXPECT_EQ(levels->CurrentLevel()->parent(), ui->levelTransform.get());

    // Level 2 exists but is locked, while 0 and -3 are no levels at all; an empty journal means
    // nothing was destroyed or woken.
    for (int refused : {2, 0, -3}) {
        SCOPED_TRACE(refused);
        journal.clear();
        levels->LoadLevel(refused);
        EXPECT_EQ(CurrentNumber(), 1);
        EXPECT_TRUE(journal.empty());
    }
}

TEST_F(LevelManagerTest, UnlockStopsAtTheCountAndNeverTouchesTheIndexOutside) {
    struct Case {
        int level;
        bool unlocks;
    };
    // With three levels built, 3 is the last that can unlock and 4 is just past the end. The index
    // restarts at 2 in each row, so only a successful unlock moves it.
    for (const Case c : {Case{3, true}, Case{4, false}, Case{0, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.level);
        Data::SetLevelIndex(2);
        levels->UnlockLevel(c.level);
        EXPECT_EQ(Data::LevelIndex(), c.unlocks ? c.level : 2);
        EXPECT_EQ(Data::GetLevelUnlock(c.level), c.unlocks);
    }
}

TEST_F(LevelManagerTest, ALoadDestroysTheOldLevelFirstAndShowsTheNewTextsHalfASecondLater) {
    Data::SetLevelUnlock(2, true);
    levels->LoadLevel(1);
    RunFor(1.0);
    ASSERT_EQ(TitleKey(), "Title_1");
    // Marks the tip as used, so that its reset together with the new texts can be seen.
    ui->isGetTip = true;
    ui->tipDefault1->SetActive(false);

    journal.clear();
    EXPECT_FALSE(world->input().TakeStandInLift()) << "the first level replaced nothing";
    levels->LoadLevel(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"destroy 1", "awake 2"}));
    EXPECT_TRUE(world->input().TakeStandInLift()) << "pinned fingers leave with level 1";
    // Stops just short of the half second: level 2 is already in place, but the texts and the tip
    // state are still those of level 1.
    RunFor(0.45);
    EXPECT_EQ(TitleKey(), "Title_1");
    EXPECT_TRUE(ui->isGetTip);
    RunFor(0.05);
    EXPECT_EQ(TitleKey(), "Title_2");
    EXPECT_EQ(ui->tipTransition1->TranslationName(), "Hint1_2");
    EXPECT_EQ(ui->tipTransition2->TranslationName(), "Hint2_2");
    EXPECT_EQ(ui->summaryTransition->TranslationName(), "Summary_2");
    EXPECT_FALSE(ui->isGetTip);
    EXPECT_TRUE(ActiveSelf(ui->tipDefault1));
}

TEST_F(LevelManagerTest, TwoQuickLoadsUpdateTheTextsInLoadOrder) {
    Data::SetLevelUnlock(2, true);
    levels->LoadLevel(1);
    // The loads fall at 0 and 0.2 seconds, so their texts arrive at 0.5 and 0.7. The second load
    // does not cancel the first update, which still shows Title_1.
    RunFor(0.2);
    levels->LoadLevel(2);
    RunFor(0.3);
    EXPECT_EQ(TitleKey(), "Title_1");
    RunFor(0.2);
    EXPECT_EQ(TitleKey(), "Title_2");
    EXPECT_EQ(CurrentNumber(), 2);
}

TEST_F(LevelManagerTest, AnUnlockedButUnregisteredLevelEmptiesThePlayArea) {
    levels->LoadLevel(1);
    RunFor(1.0);
    // Writes the unlock straight to the stored data, because UnlockLevel refuses numbers above the
    // count of three.
    Data::SetLevelUnlock(5, true);
    journal.clear();
    levels->LoadLevel(5);
    EXPECT_EQ(journal, std::vector<std::string>{"destroy 1"});
    EXPECT_EQ(levels->CurrentLevel(), nullptr);
    EXPECT_EQ(ui->levelTransform->ChildCount(), 0u);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"没有找到对应的 Level prefab : 5"});
    // Waits well past the text delay: a load that finds no template leaves the old title in place.
    RunFor(1.0);
    EXPECT_EQ(TitleKey(), "Title_1");
}

TEST_F(LevelManagerTest, TheFirstRegistrationOfANumberWinsAndDuplicatesStillCount) {
    LevelFactory::RegisterLevelPrefab(7, NamedTemplate("First"));
    LevelFactory::RegisterLevelPrefab(7, NamedTemplate("Second"));
    platform::GameObject* made = LevelFactory::CreateLevelInstance(7, ui->levelTransform.get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "First");
    EXPECT_EQ(made->parent(), ui->levelTransform.get());

    // A register lists its entries first to last, so the earlier of two entries wins.
    world->BeginBuild();
    platform::GameObject* holder = world->CreateObject("SecondRegister");
    auto* second = holder->AddComponent<LevelPrefabRegister>();
    // The entries are set before the build completes, and the lookup right after it finds them
    // without a frame having run.
    second->levelPrefabs = {{8, NamedTemplate("Earlier")}, {8, NamedTemplate("Later")}};
    world->CompleteBuild({holder});
    made = LevelFactory::CreateLevelInstance(8, nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "Earlier");
}

}  // namespace
