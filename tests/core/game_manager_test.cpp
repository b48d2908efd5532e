/*
 * Checks how the game manager handles coins, wrong answers and level progress on a play screen
 * that each test builds through the fixture. A test puts coins, the level index or unlocks into
 * the stored data, drives the game by a button or a direct call, and reads the outcome from
 * labels, stored values, the log and the audio calls. Those recorders and the store are shared
 * across a whole test, so table rows reset what an earlier row left behind.
 */
#include "core/game_manager.hpp"

#include <string>
#include <vector>

#include "tests/core/play_screen_fixture.hpp"

namespace {

using platform::AudioCall;

class GameManagerTest : public PlayScreenFixture {
  protected:
    // The token's value is the bare number, without the words that the translated label puts
    // around it.
    std::string LevelLabel() const { return ui->lvToken->value; }
    bool ErrorPopupShowing() const { return popups->IsShowing("ErrorPopup"); }
};

TEST_F(GameManagerTest, CreationSetsTheFrameRateLabelsAndMusicAndTheFirstFrameAsksForTheBanner) {
    // Starts from a rate other than 60, so the check below passes only if creating the screen sets
    // it.
    world->SetTargetFrameRate(30);
    BuildScreen();
    EXPECT_EQ(world->time().targetFrameRate, 60);
    EXPECT_EQ(LevelLabel(), "1");
    EXPECT_EQ(ui->home_CoinText->text, "25");
    EXPECT_EQ(ui->game_CoinText->text, "25");
    EXPECT_EQ(ui->checkIn_CoinText->text, "25");
    const auto plays = audio.Calls(AudioCall::Kind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].clip == "Sounds/bgm1" || plays[0].clip == "Sounds/bgm2") << plays[0].clip;
    EXPECT_TRUE(plays[0].loop);
    EXPECT_EQ(LogCount("Banner广告"), 0);
    Step();
    EXPECT_EQ(LogCount("Banner广告"), 1);
}

TEST_F(GameManagerTest, PlayOnAFreshInstallOpensLevelOneWithFiveChances) {
    BuildScreen();
    ui->playButton->Click();
    EXPECT_EQ(CurrentNumber(), 1);
    EXPECT_EQ(game->errorCount, 5);
    EXPECT_FALSE(game->isErrorVideoPlayed);
    // No frame has run since the click, so the home view is caught on its way out, not yet hidden.
    EXPECT_EQ(ui->homeView->state(), platform::ViewState::Hiding);
}

TEST_F(GameManagerTest, TheFourthWrongAnswerWarnsTheFifthPlaysTheVideoAndLaterOnesCountNothing) {
    BuildScreen();
    game->StartGame();
    struct Expect {
        int errorCount;
        bool popup;
        int videos;
    };
    // Row i is the state after wrong answer i + 1. The count falls from 5 to 1, the fifth answer
    // plays the video and refills it to 5, and the sixth leaves it at 5.
    const std::vector<Expect> afterEach = {{4, false, 0}, {3, false, 0}, {2, false, 0},
                                           {1, true, 0},  {5, false, 1}, {5, false, 1}};
    for (std::size_t i = 0; i < afterEach.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // Closes the fourth answer's popup, so that a popup seen in the fifth row could only be a
        // new one.
        if (i == 4) popups->Hide("ErrorPopup");
        game->ShowErrorTips();
        RunFor(0.5);
        EXPECT_EQ(game->errorCount, afterEach[i].errorCount);
        EXPECT_EQ(ErrorPopupShowing(), afterEach[i].popup);
        // The log is not cleared between rows, so 1 in both last rows means the sixth answer plays
        // no second video.
        EXPECT_EQ(LogCount("插屏广告"), afterEach[i].videos);
    }
    EXPECT_TRUE(game->isErrorVideoPlayed);

    game->OpenLevel(1);
    EXPECT_FALSE(game->isErrorVideoPlayed);
    game->ShowErrorTips();
    EXPECT_EQ(game->errorCount, 4);
}

TEST_F(GameManagerTest, SkipChargesOnlyWhenAffordableAndANextLevelExists) {
    struct Case {
        const char* name;
        int coins;
        int index;
        int coinsAfter;
        int indexAfter;
        bool animates;
    };
    // Five levels, all reached: 3 -> 4 is a real skip; on the last level there is nothing to
    // open, and a stored index past it reads as the last level.
    const Case cases[] = {
        {"too few coins", 49, 3, 49, 3, true},
        {"enough coins", 50, 3, 0, 4, false},
        {"last level", 50, 5, 50, 5, false},
        {"past the last level", 50, 6, 50, 6, false},
    };
    BuildScreen(5);
    for (int n = 1; n <= 5; ++n) Data::SetLevelUnlock(n, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // The row with 49 coins starts this animation; left running, it would fail the rows that
        // expect none.
        ui->home_CoinAnimator->Stop();
        Data::SetCoins(c.coins);
        Data::SetLevelIndex(c.index);
        game->OpenLevel(c.index);
        // Index 6 has no level of its own, so the number on screen is read here and a refused skip
        // must leave it unchanged.
        const int shown = CurrentNumber();

        ui->skipButton->onClick.Invoke();
        EXPECT_EQ(Data::Coins(), c.coinsAfter);
        // As stored: past the last level the index reads as the last one.
        EXPECT_EQ(prefs.Store().GetInt("LevelIndex"), c.indexAfter);
        EXPECT_EQ(ui->home_CoinAnimator->IsPlaying(), c.animates);
        EXPECT_FALSE(Data::GetLevelSolved(c.index)) << "a skip solves nothing";
        if (c.indexAfter != c.index) {
            EXPECT_TRUE(Data::GetLevelUnlock(c.indexAfter));
            EXPECT_EQ(CurrentNumber(), c.indexAfter);
            EXPECT_EQ(LevelLabel(), std::to_string(c.indexAfter));
            EXPECT_EQ(ui->game_CoinText->text, std::to_string(c.coinsAfter));
            // A skip logs the number of the level it leaves, here 3; the log was cleared at the
            // start of the row.
            EXPECT_EQ(log.Texts(platform::LogLevel::Info),
                      std::vector<std::string>{std::to_string(c.index)});
        } else {
            EXPECT_EQ(CurrentNumber(), shown);
            EXPECT_TRUE(log.Texts(platform::LogLevel::Info).empty());
        }
    }
}

TEST_F(GameManagerTest, CompletingALevelOpenedFromTheSelectMovesOnFromThatLevel) {
    BuildScreen(10);
    for (int n = 1; n <= 9; ++n) Data::SetLevelUnlock(n, true);
    // An index far from the opened level tells the two apart: progress based on 9 would not end at
    // index 3.
    Data::SetLevelIndex(9);
    game->OpenLevel(2);
    ASSERT_EQ(CurrentNumber(), 2);
    world->input().TakeStandInLift();  // whatever opening the level asked for

    game->CompleteLevel();
    EXPECT_TRUE(world->input().TakeStandInLift()) << "pinned fingers do not stay over the card";
    EXPECT_TRUE(Data::GetLevelSolved(2));
    EXPECT_FALSE(Data::GetLevelSolved(3));
    EXPECT_FALSE(Data::GetLevelSolved(9));
    EXPECT_EQ(Data::LevelIndex(), 3);
    EXPECT_TRUE(Data::GetLevelUnlock(3));
    EXPECT_EQ(ui->successView->state(), platform::ViewState::Showing);
    EXPECT_EQ(OneShots("success"), 1);
    // The label names the level solved under the success view until the view goes.
    EXPECT_EQ(LevelLabel(), "2");
    Step(60);
    EXPECT_EQ(LevelLabel(), "2");

    // Takes one chance away first, so the 5 checked below shows that moving on refills the count.
    game->ShowErrorTips();
    ui->nextButton->onClick.Invoke();
    EXPECT_EQ(LevelLabel(), "3");
    EXPECT_EQ(CurrentNumber(), 3);
    EXPECT_EQ(game->errorCount, 5);
    EXPECT_FALSE(ui->successView->IsVisible());
}

TEST_F(GameManagerTest, OpeningALockedLevelKeepsTheLevelOnScreenButStoresTheIndex) {
    BuildScreen(3);
    game->StartGame();
    // A count below 5 makes the refill visible, which happens even though the locked level is not
    // loaded.
    game->errorCount = 2;
    game->OpenLevel(3);
    EXPECT_EQ(CurrentNumber(), 1);
    EXPECT_EQ(Data::LevelIndex(), 3);
    EXPECT_EQ(LevelLabel(), "3");
    EXPECT_EQ(game->errorCount, 5);
}

TEST_F(GameManagerTest, SpendingNeedsEnoughCoins) {
    BuildScreen();
    // With 24 coins a price of 25 is refused and costs nothing, while a price equal to the balance
    // is paid down to 0.
    Data::SetCoins(24);
    EXPECT_FALSE(game->CanAfford(25));
    game->SpendCoins(25);
    EXPECT_EQ(Data::Coins(), 24);
    EXPECT_TRUE(game->CanAfford(24));
    game->SpendCoins(24);
    EXPECT_EQ(Data::Coins(), 0);
}

}  // namespace
