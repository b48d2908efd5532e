/*
 * Drives a UIManager on a screen built by the fixture: tests call its methods or invoke its
 * buttons, then read the views, labels and hint marks that changed. Coins and the level index live
 * in Data, which the game flow and the labels share. Switching between home and play finishes in a
 * delayed step half a second later, so tests must advance the clock before they read the bars and
 * play controls. UIManagerAccess reaches the steps that are not called directly. Further cases
 * cover a manager with no references, one recreated after its destruction, and the separate
 * TipsManager.
 */
#include "ui/ui_manager.hpp"

#include <string>
#include <vector>

#include "core/build_settings.hpp"
#include "core/data.hpp"
#include "tests/core/play_screen_fixture.hpp"
#include "ui/tips_manager.hpp"

namespace {

using platform::Color;
using platform::ViewState;

constexpr Color Red{1, 0, 0, 1};
constexpr Color White{1, 1, 1, 1};

class UIManagerTest : public PlayScreenFixture {
  protected:
    // GoogleTest makes a new fixture object for each test, so each one starts from a newly built
    // screen.
    UIManagerTest() { BuildScreen(3); }
    bool Shown(const platform::Ref<platform::View>& view) const { return view->IsVisible(); }
    // Child `index` of a hint button is active.
    bool Mark(const platform::Ref<platform::Button>& button, std::size_t index) const {
        return button->gameObject().Child(index)->activeSelf();
    }
};

TEST_F(UIManagerTest, CreationHidesThePlayControlsAndFindsTheLocalizedTexts) {
    EXPECT_FALSE(NodeActive(ui->skipButton));
    EXPECT_FALSE(NodeActive(ui->tooltipButton));
    EXPECT_FALSE(NodeActive(ui->homeButton));
    EXPECT_FALSE(ActiveSelf(ui->areaLvObject));
    EXPECT_TRUE(ActiveSelf(ui->titleObject));
    EXPECT_FALSE(ui->leftButton->interactable);
    EXPECT_TRUE(ui->rightButton->interactable);
    // Pointers are compared, so the manager must hold the very component on its text object and
    // not another with equal contents.
    EXPECT_EQ(ui->titleTransition.get(), ui->titleText->GetComponent<platform::LocalizedText>());
    EXPECT_EQ(ui->summaryTransition.get(),
              ui->summaryText->GetComponent<platform::LocalizedText>());
    EXPECT_FALSE(Shown(ui->successView));
}

TEST_F(UIManagerTest, CoinLabelsShowTheBalanceAndPricesTurnRedWhenUnaffordable) {
    struct Case {
        int coins;
        Color skip;
        Color tip;
    };
    // Skipping costs 50 and a hint 25. With 49 only the skip price is red, with 24 both are, and
    // exactly 50 is enough for both, which must then turn back to white.
    for (const Case c : {Case{49, Red, White}, Case{24, Red, Red}, Case{50, White, White}}) {
        SCOPED_TRACE(c.coins);
        Data::SetCoins(c.coins);
        ui->UpdateCoinsInfo();
        RunFor(0.2);
        EXPECT_EQ(ui->game_CoinText->text, std::to_string(c.coins));
        EXPECT_EQ(ui->home_CoinText->text, std::to_string(c.coins));
        EXPECT_EQ(ui->checkIn_CoinText->text, std::to_string(c.coins));
        EXPECT_EQ(ui->skipButtonText->color, c.skip);
        EXPECT_EQ(ui->tipButtonText->color, c.tip);
    }
}

// Each ShowHome call schedules its own step, and a later call does not cancel an earlier one:
// calls at 0 and 0.2 s act at 0.5 and 0.7 s.
TEST_F(UIManagerTest, HomeThenPlayWithinHalfASecondRunsBothDelayedSteps) {
    ui->ShowHome(true);
    RunFor(0.2);
    ui->ShowHome(false);
    EXPECT_FALSE(Shown(ui->homeView));
    EXPECT_TRUE(Shown(ui->playView));
    // The bars are already hidden here. The last step toggles them, so its result depends on the
    // first step having brought them back.
    EXPECT_FALSE(Shown(ui->layoutTopContainer));

    RunFor(0.3);  // 0.5 s: the first switch's step brings the bars back in home mode
    EXPECT_TRUE(Shown(ui->layoutTopContainer));
    EXPECT_TRUE(Shown(ui->layoutBottomContainer));
    EXPECT_TRUE(NodeActive(ui->signInButton));
    EXPECT_FALSE(NodeActive(ui->skipButton));

    RunFor(0.2);  // 0.7 s: the second one sets the play controls and toggles the bars away
    EXPECT_FALSE(Shown(ui->layoutTopContainer));
    EXPECT_FALSE(Shown(ui->layoutBottomContainer));
    EXPECT_TRUE(NodeActive(ui->skipButton));
    EXPECT_TRUE(NodeActive(ui->tooltipButton));
    EXPECT_TRUE(ActiveSelf(ui->areaLvObject));
    EXPECT_FALSE(NodeActive(ui->signInButton));
    EXPECT_TRUE(NodeActive(ui->homeButton));
}

TEST_F(UIManagerTest, SuccessOverThePlayViewHidesItAndTheBottomBarButKeepsTheTopBar) {
    ui->ShowHome(false);
    // The delayed step of the switch must be over, or it could change the bars in the middle of
    // the checks.
    RunFor(1.0);
    ui->ShowSuccess(true);
    EXPECT_FALSE(Shown(ui->playView));
    EXPECT_FALSE(Shown(ui->layoutBottomContainer));
    EXPECT_TRUE(Shown(ui->successView));
    EXPECT_TRUE(Shown(ui->layoutTopContainer));
    ui->ShowSuccess(false);
    EXPECT_TRUE(Shown(ui->playView));
    EXPECT_TRUE(Shown(ui->layoutBottomContainer));
    EXPECT_FALSE(Shown(ui->successView));
}

// Translation names are a fixed prefix, an underscore and the level number, so level 7 gives
// "Title_7".
TEST_F(UIManagerTest, LevelTextsAndLabelUseTheLevelNumber) {
    ui->SetUIText(7);
    EXPECT_EQ(ui->titleTransition->TranslationName(), "Title_7");
    EXPECT_EQ(ui->tipTransition1->TranslationName(), "Hint1_7");
    EXPECT_EQ(ui->tipTransition2->TranslationName(), "Hint2_7");
    EXPECT_EQ(ui->summaryTransition->TranslationName(), "Summary_7");
    ui->UpdateLevelInfo(12);
    EXPECT_EQ(ui->lvToken->value, "12");
    EXPECT_TRUE(NodeActive(ui->game_LvText));
}

TEST_F(UIManagerTest, TheLevelLabelChangesOnlyOnceTheSuccessViewGoes) {
    struct Case {
        const char* name;
        // The way the success view is left, as a plain function pointer; lambdas without captures
        // convert to it.
        void (*leave)(UIManager&);
    };
    // Closing the view shows the number it held back; a level opened over it hides the view
    // and then names itself.
    const Case cases[] = {
        {"next", [](UIManager& u) { u.ShowSuccess(false); }},
        {"home", [](UIManager& u) { u.ShowHome(true); }},
        {"a level opened",
         [](UIManager& u) {
             // The view must be hidden before the level is named, because UpdateLevelInfo holds
             // the number back while the view is up.
             u.successView->Hide();
             u.UpdateLevelInfo(2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui->UpdateLevelInfo(1);
        ui->ShowSuccess(true);
        ui->UpdateLevelInfo(2);
        EXPECT_EQ(ui->lvToken->value, "1") << "the success view is opening over level 1";
        Step(60);
        ASSERT_TRUE(Shown(ui->successView));
        EXPECT_EQ(ui->lvToken->value, "1");
        c.leave(*ui);
        EXPECT_EQ(ui->lvToken->value, "2");
        // Lets the view finish leaving before the next case sets level 1 and opens it again.
        Step(60);
    }
}

TEST_F(UIManagerTest, HintsUnlockOneAtATimeAndResetLocksBoth) {
    struct Case {
        int index;
        bool hint1;
        bool hint2;
    };
    // Index 3 matches no hint, so both stay locked.
    for (const Case c : {Case{1, true, false}, Case{2, false, true}, Case{3, false, false}}) {
        SCOPED_TRACE(c.index);
        // Set by hand so that ResetTips has a purchase flag to clear.
        ui->isGetTip = true;
        ui->ResetTips();
        EXPECT_FALSE(ui->isGetTip);
        UIManagerAccess::ShowTips(*ui, c.index);
        EXPECT_EQ(ActiveSelf(ui->tipDefault1), !c.hint1);
        EXPECT_EQ(NodeActive(ui->tipText1), c.hint1);
        // Children 1 and 2 of a hint button show while the hint is locked and child 3 once it is
        // unlocked; child 0 stays on for the first button.
        EXPECT_EQ(Mark(ui->tipButton1, 1), !c.hint1);
        EXPECT_EQ(Mark(ui->tipButton1, 2), !c.hint1);
        EXPECT_EQ(Mark(ui->tipButton1, 3), c.hint1);
        EXPECT_EQ(ActiveSelf(ui->tipDefault2), !c.hint2);
        EXPECT_EQ(NodeActive(ui->tipText2), c.hint2);
        EXPECT_EQ(Mark(ui->tipButton2, 3), c.hint2);
        EXPECT_EQ(ui->tipButton2->interactable, !c.hint2);
        // ShowTips switches off only the second button. The first stays usable here even when its
        // hint is unlocked; it goes off when the hint is bought by a click.
        EXPECT_TRUE(ui->tipButton1->interactable);
        EXPECT_TRUE(Mark(ui->tipButton1, 0));
    }
}

TEST_F(UIManagerTest, ButtonsReachTheGameFlowAndTheSkipPairCanBeTakenOffAndPutBack) {
    ui->homeButton->onClick.Invoke();
    EXPECT_TRUE(Shown(ui->homeView));
    EXPECT_FALSE(Shown(ui->playView));

    Data::SetCoins(100);
    game->StartGame();
    ui->skipButton->onClick.RemoveListener(ui.get(), &UIManager::OnSkipLevelButtonClicked);
    ui->skipButton->onClick.Invoke();
    EXPECT_EQ(Data::LevelIndex(), 1);
    // Removing a listener that is already gone must do no harm. The single add that follows then
    // gives one skip: level 1 to 2 and 100 - 50 = 50 coins.
    ui->skipButton->onClick.RemoveListener(ui.get(), &UIManager::OnSkipLevelButtonClicked);
    ui->skipButton->onClick.AddListener(ui.get(), &UIManager::OnSkipLevelButtonClicked);
    ui->skipButton->onClick.Invoke();
    EXPECT_EQ(Data::LevelIndex(), 2);
    EXPECT_EQ(Data::Coins(), 50);

    game->CompleteLevel();
    ui->nextButton->onClick.Invoke();
    EXPECT_EQ(CurrentNumber(), 3);
    EXPECT_EQ(ui->levelSelectButton->onClick.ListenerCount(), 1u);
    EXPECT_EQ(ui->signInButton->onClick.ListenerCount(), 1u);
}

TEST_F(UIManagerTest, PopupsPrivacyPolicyAndTheDebugKey) {
    ui->ShowErrorTip();
    EXPECT_TRUE(popups->IsShowing("ErrorPopup"));
    ui->OpenPrivacyPolicy();
    EXPECT_EQ(backend.openedUrls(),
              std::vector<std::string>{BuildSettings::Text("privacyPolicyUrl")});
    // This tooltip is separate from the popup named "ErrorPopup" that ShowErrorTip opens, so it
    // stays hidden until the T key is handled in the next frame.
    EXPECT_FALSE(ui->errorPopup->IsTooltipShown());
    world->input().PushKeyDown("KeyT");
    Step();
    EXPECT_TRUE(ui->errorPopup->IsTooltipShown());
}

TEST_F(UIManagerTest, AScreenWithoutReferencesSkipsEveryStepQuietly) {
    platform::GameObject* bare = world->CreateObject("Bare");
    // A component added to an empty object has none of its scene references set, so each step
    // below must check for null before it acts.
    auto* lone = bare->AddComponent<UIManager>();
    Step();  // the banner request of the first frame
    // The first frame may log something of its own; clearing here leaves only what the calls below
    // write.
    log.Clear();
    lone->ShowHome(true);
    lone->ShowHome(false);
    lone->ShowSuccess(true);
    lone->UpdateLevelInfo(3);
    lone->UpdateCoinsInfo();
    lone->SetUIText(3);
    lone->ResetTips();
    UIManagerAccess::ShowTips(*lone, 2);
    // The delayed steps of both ShowHome calls run in this second and must cope with missing
    // references too.
    RunFor(1.0);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{});
}

TEST_F(UIManagerTest, ADestroyedScreenComesBackBareWhileOtherManagersStayGone) {
    GameManager* before = game.get();
    world->Destroy(&ui->gameObject());
    world->Destroy(&game->gameObject());
    log.Clear();
    // Instance makes a new UIManager on its own object when none is left, with its references
    // empty, and returns that same one afterwards. GameManager gives null instead.
    UIManager* again = UIManager::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->gameObject().name(), "(Singleton) UIManager");
    EXPECT_FALSE(again->playButton);
    EXPECT_FALSE(again->tipsContainer);
    EXPECT_EQ(UIManager::Instance(), again);
    EXPECT_EQ(GameManager::Instance(), nullptr);
    EXPECT_NE(before, nullptr);
    for (const std::string& warning : log.Texts(platform::LogLevel::Warning))
        EXPECT_EQ(warning.find("UIManager"), std::string::npos) << warning;
}

TEST_F(UIManagerTest, TheHintButtonAndBothHintButtonsAreBoundToTheOffers) {
    ui->ShowHome(false);
    // The hint button becomes active in the delayed step at 0.5 s, so the click has to come after
    // it.
    RunFor(0.6);
    ui->tooltipButton->Click();
    RunFor(0.5);
    EXPECT_TRUE(Shown(ui->tipsContainer));
    // The balance is changed with the panel already open, and exactly the price is enough, leaving
    // 0.
    Data::SetCoins(25);
    ui->tipButton1->Click();
    EXPECT_EQ(Data::Coins(), 0);
    EXPECT_TRUE(NodeActive(ui->tipText1));
    ui->tipButton2->Click();
    EXPECT_TRUE(ui->isClicked);
    // Waiting exactly the debounce time is enough for the second hint to accept a request again.
    RunFor(UIManager::VideoDebounceSeconds);
    EXPECT_FALSE(ui->isClicked);
}

// Entries come from filling the dictionary directly, as the load call adds none. An unknown level
// gives a pair of empty strings instead of failing.
TEST(TipsManagerTest, HoldsNothingUnlessFilledAndAnswersEmptyForAnUnknownLevel) {
    TipsManager tips;
    tips.LoadTipsFromCSV("Tips.csv");
    EXPECT_TRUE(tips.tipsDictionary.empty());
    EXPECT_EQ(tips.GetTipsForLevel(3), (std::pair<std::string, std::string>{}));
    tips.tipsDictionary[3] = {"first", "second"};
    EXPECT_EQ(tips.GetTipsForLevel(3).second, "second");
}

TEST_F(UIManagerTest, TheRewardedAdButtonsCanBeSwitchedWithALogLine) {
    UIManagerAccess::DisableRewardedAdButton(*ui);
    EXPECT_FALSE(ui->tipButton2->interactable);
    EXPECT_EQ(LogCount("======== 广告按钮已禁用 =========="), 1);
    UIManagerAccess::EnableRewardedAdButton(*ui);
    EXPECT_TRUE(ui->tipButton2->interactable);
    EXPECT_EQ(LogCount("======== 广告按钮已启用 =========="), 1);
}

// With no pages to turn to, each press plays the error sound once and the page index stays at 0 in
// both directions.
TEST_F(UIManagerTest, PagingWithoutPagesPlaysTheErrorSound) {
    ui->OnRightButtonClick();
    ui->OnLeftButtonClick();
    EXPECT_EQ(OneShots("error"), 2);
    EXPECT_EQ(ui->selectViewIndex, 0);
}

}  // namespace
