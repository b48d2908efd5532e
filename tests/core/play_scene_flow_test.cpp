// The game flow through the play scene as it ships (assets/Scenes/1_Play.json and its
// templates), loaded with the program's registrations.
#include <string>
#include <vector>

#include "core/data.hpp"
#include "core/game_manager.hpp"
#include "core/level_manager.hpp"
#include "core/level_prefab_register.hpp"
#include "levels/level1.hpp"
#include "levels/level_continue.hpp"
#include "platform/i18n/localization_token.hpp"
#include "platform/i18n/localized_text.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/popups.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/ui_animation.hpp"
#include "platform/ui/view.hpp"
#include "tests/support/reward_scene_fixture.hpp"
#include "ui/ui_manager.hpp"

namespace {

using platform::LogLevel;

using PlaySceneFlowTest = RewardSceneFixture;

TEST_F(PlaySceneFlowTest, AFreshInstallShowsLevelOneAndTwentyFiveCoinsAndPlayOpensLevelOne) {
    Load();
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty()) << log.Texts(LogLevel::Error).front();
    EXPECT_EQ(ui->lvToken->value, "1");
    EXPECT_EQ(ui->home_CoinText->text, "25");
    EXPECT_TRUE(ui->musicToggle->isOn && ui->musicEffectToggle->isOn && ui->vibrationToggle->isOn);
    EXPECT_EQ(Count("Music: True"), 1);
    EXPECT_EQ(audio.Calls(platform::AudioCall::Kind::Play).size(), 1u);

    Play();
    ASSERT_NE(Level(), nullptr);
    EXPECT_NE(Level()->GetComponent<Level1>(), nullptr);
    EXPECT_EQ(Level()->parent(), ui->levelTransform.get());
    EXPECT_EQ(ui->titleTransition->TranslationName(), "Title_1");
    EXPECT_TRUE(ui->skipButton->gameObject().activeInHierarchy());
    EXPECT_EQ(game->errorCount, 5);
}

TEST_F(PlaySceneFlowTest, WrongAnswersOpenTheErrorPopupOnTheFourthAndTheVideoOnTheFifth) {
    Load();
    Play();
    platform::Popups* popups = platform::Popups::Find(*world);
    ASSERT_NE(popups, nullptr);
    for (int wrong = 1; wrong <= 6; ++wrong) {
        SCOPED_TRACE(wrong);
        LevelOnScreen()->OnWrongAnswer(Level());
        RunFor(0.5);
        EXPECT_EQ(popups->IsShowing("ErrorPopup"), wrong == 4);
        EXPECT_EQ(Count("插屏广告"), wrong >= 5 ? 1 : 0);
        if (wrong == 4) popups->Hide("ErrorPopup");
    }
    EXPECT_EQ(OneShots("wrong1") + OneShots("wrong2"), 6);
    EXPECT_EQ(game->errorCount, 5);
    EXPECT_TRUE(game->isErrorVideoPlayed);
}

TEST_F(PlaySceneFlowTest, SkippingMovesOnAndOnTheClosingPageChargesNothing) {
    Data::SetCoins(49);
    Load();
    Play();
    ui->skipButton->Click();
    EXPECT_TRUE(ui->home_CoinAnimator->IsPlaying());
    EXPECT_EQ(Data::Coins(), 49);

    Data::SetCoins(120);
    ui->skipButton->Click();
    RunFor(1.0);
    EXPECT_EQ(Data::Coins(), 70);
    EXPECT_EQ(Data::LevelIndex(), 2);
    ASSERT_NE(LevelOnScreen(), nullptr);
    EXPECT_EQ(Level()->GetComponent<Level1>(), nullptr);
    EXPECT_EQ(ui->home_CoinText->text, "70");

    // The closing page is the register's last entry.
    const int closingPage = LevelPrefabRegister::LevelCount();
    Data::SetLevelUnlock(closingPage, true);
    game->OpenLevel(closingPage);
    RunFor(1.0);
    ASSERT_NE(Level(), nullptr);
    EXPECT_NE(Level()->GetComponent<LevelContinue>(), nullptr);
    EXPECT_FALSE(ui->titleObject->activeSelf());
    ui->skipButton->Click();
    RunFor(1.0);
    EXPECT_EQ(Data::Coins(), 70);
    EXPECT_EQ(Data::LevelIndex(), closingPage);
    EXPECT_NE(Level()->GetComponent<LevelContinue>(), nullptr);
}

TEST_F(PlaySceneFlowTest, TheCorrectAnswerOpensTheSuccessViewAndNextEntersLevelTwo) {
    Load();
    Play();
    LevelOnScreen()->OnCorrectAnswer(Level());
    LevelOnScreen()->OnCorrectAnswer(Level());
    RunFor(0.75);
    EXPECT_FALSE(ui->successView->IsVisible());
    RunFor(0.05);
    EXPECT_TRUE(ui->successView->IsVisible());
    EXPECT_EQ(OneShots("correct"), 1);
    EXPECT_EQ(OneShots("success"), 1);
    EXPECT_EQ(Data::LevelIndex(), 2);
    EXPECT_TRUE(Data::GetLevelUnlock(2));

    RunFor(1.0);
    ui->nextButton->Click();
    RunFor(1.0);
    ASSERT_NE(LevelOnScreen(), nullptr);
    EXPECT_EQ(Level()->GetComponent<Level1>(), nullptr);
    EXPECT_FALSE(ui->successView->IsVisible());
    EXPECT_EQ(ui->lvToken->value, "2");
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

}  // namespace
