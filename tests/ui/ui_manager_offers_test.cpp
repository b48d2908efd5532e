// The hint panel and the rewarded-video offers through the play scene as it ships, on the
// quick demo ad network.
#include <string>
#include <vector>

#include "core/data.hpp"
#include "core/level_prefab_register.hpp"
#include "platform/engine/color.hpp"
#include "platform/i18n/localization.hpp"
#include "platform/i18n/localized_text.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/tooltip_trigger.hpp"
#include "platform/ui/ui_animation.hpp"
#include "platform/ui/view.hpp"
#include "tests/support/reward_scene_fixture.hpp"
#include "ui/coin_pool.hpp"
#include "ui/coin_tween.hpp"
#include "ui/floating_amount.hpp"
#include "ui/language_button.hpp"
#include "ui/sign_in_manager.hpp"

namespace {

using platform::LogLevel;

// Count looks for this text to tell how many rewarded videos were asked for, so a press that must
// not start one is proved by an unchanged count.
constexpr const char* kVideoAsked = "观看广告";

// The helpers read what the player would see, such as active texts and the shown notice, so a test
// can tell a charge that was booked from one that was also displayed.
class UIManagerOffersTest : public RewardSceneFixture {
  protected:
    // Coins are set before the scene loads, so its labels start from this balance. A failed ASSERT
    // here returns from this helper only; the calling test would still run on.
    void Open(int coins) {
        Data::SetCoins(coins);
        StartAds();
        Load();
        Play();
        ui->tooltipButton->Click();
        RunFor(0.5);
        ASSERT_TRUE(ui->tipsContainer->IsVisible());
    }
    // Both halves must hold: the hint text is active and its placeholder is not. An index other
    // than 1 reads the second hint.
    bool HintShown(int index) const {
        const auto& text = index == 1 ? ui->tipText1 : ui->tipText2;
        const auto& placeholder = index == 1 ? ui->tipDefault1 : ui->tipDefault2;
        return text->gameObject().activeSelf() && !placeholder->activeSelf();
    }
    bool Red(const platform::Ref<platform::Text>& label) const {
        return label->color == platform::Color{1, 0, 0, 1};
    }
    // The notice bubble's message on show, or "" when none shows.
    std::string Notice() const {
        return ui->notice->IsTooltipShown() ? ui->noticeText->TranslationName() : "";
    }
    // The coin change rising at the counter, or "" when none.
    std::string CoinDelta() const {
        // The active flag is tested first, so text left on a hidden label does not count as a
        // change on show.
        if (!ui->coinDelta->gameObject().activeSelf()) return "";
        return ui->coinDelta->gameObject().GetComponent<platform::Text>()->text;
    }
};

// One balance around the price of 25: 24 is one short and stays 24, 25 is just enough and leaves
// 0, and 30 leaves 5.
struct HintOneCase {
    int coins;
    bool bought;
    int coinsAfter;
};

class HintOneTest : public UIManagerOffersTest,
                    public ::testing::WithParamInterface<HintOneCase> {};

TEST_P(HintOneTest, IsBoughtOnlyWithEnoughCoinsAndOnlyOnce) {
    const HintOneCase c = GetParam();
    Open(c.coins);
    ui->tipButton1->Click();
    // The refusal's animations and notice are checked while they still run, so a much longer wait
    // here could miss them.
    RunFor(0.3);
    EXPECT_EQ(Data::Coins(), c.coinsAfter);
    EXPECT_EQ(HintShown(1), c.bought);
    EXPECT_EQ(ui->isGetTip, c.bought);
    EXPECT_EQ(ui->tipButton1->interactable, !c.bought);
    EXPECT_EQ(ui->home_CoinAnimator->IsPlaying(), !c.bought);
    // Too poor: the price shakes, the coin button pulses and the notice offers its video.
    EXPECT_EQ(ui->tipPriceAnimator->IsPlaying(), !c.bought);
    EXPECT_EQ(ui->adButtonAnimator->IsPlaying(), !c.bought);
    // Only the price of the thing that was tapped may shake; the skip price is just as
    // unaffordable here but was not asked for.
    EXPECT_FALSE(ui->skipPriceAnimator->IsPlaying());
    EXPECT_EQ(Notice(), c.bought ? "" : UIManager::NotEnoughCoinsNotice);
    // The sign is U+2212, the true minus, and not the ASCII hyphen, so a label built with a plain
    // "-" would fail.
    EXPECT_EQ(CoinDelta(), c.bought ? "\u221225" : "");
    EXPECT_EQ(ui->game_CoinText->text, std::to_string(c.coinsAfter));
    // Both prices are red once the balance is below them.
    EXPECT_TRUE(Red(ui->skipButtonText));
    // This holds in all three cases: 24 is below 25 without a purchase, while 25 and 30 drop to 0
    // and 5 after one.
    EXPECT_TRUE(Red(ui->tipButtonText));
    EXPECT_EQ(ui->tipTransition1->TranslationName(), "Hint1_1");
    EXPECT_FALSE(HintShown(2));

    // A second tap charges nothing more.
    ui->tipButton1->Click();
    // The handler is also called directly, so it must refuse the second charge itself and not rely
    // on the button being switched off.
    ui->OnTipButtonClick(1);
    EXPECT_EQ(Data::Coins(), c.coinsAfter);
    // Hint 1 is paid for with coins alone; being too poor brings up a notice but does not start a
    // video by itself.
    EXPECT_EQ(Count(kVideoAsked), 0);
}

INSTANTIATE_TEST_SUITE_P(Coins, HintOneTest,
                         ::testing::Values(HintOneCase{24, false, 24}, HintOneCase{25, true, 0},
                                           HintOneCase{30, true, 5}));

// The level's texts reach the panel some time after LoadLevel. The waits bracket that moment: at
// 0.2 s the old hints are still there, and at 0.6 s "Hint1_2" has arrived.
TEST_F(UIManagerOffersTest, AHintTappedBeforeTheNextLevelsTextsArriveCostsNothing) {
    Open(100);
    Data::SetLevelUnlock(2, true);
    LevelManager::Instance()->LoadLevel(2);
    RunFor(0.2);
    ui->tipButton1->Click();
    EXPECT_EQ(Data::Coins(), 100) << "the panel still holds level 1's hints";
    EXPECT_FALSE(HintShown(1));

    RunFor(0.4);
    ASSERT_EQ(ui->tipTransition1->TranslationName(), "Hint1_2");
    ui->tipButton1->Click();
    EXPECT_EQ(Data::Coins(), 100 - Data::TipsCost);
    // A full second gives a late reset from the level load time to run; if one did, it would lock
    // the hint that was just paid for.
    RunFor(1.0);
    EXPECT_TRUE(HintShown(1)) << "a hint bought on the new level stays bought";
    EXPECT_TRUE(ui->isGetTip);
}

TEST_F(UIManagerOffersTest, HintTwoTappedTwiceAsksForOneVideoAndShowsAfterTheReward) {
    Open(30);
    ui->tipButton2->Click();
    RunFor(0.5);
    ui->tipButton2->Click();
    EXPECT_EQ(Count(kVideoAsked), 1);
    EXPECT_TRUE(ui->isClicked);

    WatchRewardedVideo();
    EXPECT_TRUE(HintShown(2));
    EXPECT_FALSE(ui->tipButton2->interactable);
    // The kind of offer stays recorded after its reward has been given.
    EXPECT_EQ(ui->currentRewardAdType, UIManager::RewardAdType::Tip);
    EXPECT_EQ(ui->tipTransition2->TranslationName(), "Hint2_1");
    EXPECT_EQ(Data::Coins(), 30);
    EXPECT_FALSE(HintShown(1));

    // Two seconds after the first request the offer answers again.
    RunFor(1.0);
    EXPECT_FALSE(ui->isClicked);
    // The button is off now that the hint is unlocked, so the handler is called directly to show
    // that the block has ended.
    ui->OnTipButtonClick(2);
    EXPECT_EQ(Count(kVideoAsked), 2);
}

// A message about coins points at the coin button; any other (a video that failed, say) is
// the game's own and sits in the middle, clear of the coin button.
TEST_F(UIManagerOffersTest, ANoticeSitsUnderTheCoinButtonOnlyWhenItIsAboutCoins) {
    Load();
    Play();
    // The bubble is the arrow's parent. Its position is read afresh on each call because
    // ShowNotice moves it between messages.
    const auto bubbleCentre = [&] {
        return ui->noticeArrow->parent()
            ->GetComponent<platform::RectTransform>()
            ->WorldRect()
            .Center()
            .x;
    };
    // The notice object's own rectangle gives the middle to compare with, since the bubble moves
    // inside it.
    const float middle =
        ui->notice->gameObject().GetComponent<platform::RectTransform>()->WorldRect().Center().x;
    ui->ShowNotice(UIManager::NotEnoughCoinsNotice, true);
    RunFor(0.3);
    EXPECT_GT(bubbleCentre(), middle + 100);
    EXPECT_TRUE(ui->noticeArrow->activeSelf());
    // Without the second argument the message counts as one not about coins: the bubble goes to
    // the middle and the arrow is hidden.
    ui->ShowNotice(UIManager::VideoFailedNotice);
    RunFor(0.3);
    EXPECT_NEAR(bubbleCentre(), middle, 1.0f);
    EXPECT_FALSE(ui->noticeArrow->activeSelf());
    // The coin message is shown once more after the centred one, so a position left over from the
    // previous message would be caught.
    ui->ShowNotice(UIManager::NotEnoughCoinsNotice, true);
    RunFor(0.3);
    EXPECT_GT(bubbleCentre(), middle + 100);
}

// One outcome of the coin video. The script function alters the demo network's behaviour before
// ads start; paid is the coins added, and an empty notice means that nothing is said.
struct CoinVideoCase {
    const char* name;
    void (*script)(platform::DemoAdScript&);
    int paid;
    const char* notice;  // what the player is told when nothing is paid
};

class CoinVideoTest : public UIManagerOffersTest,
                      public ::testing::WithParamInterface<CoinVideoCase> {};

TEST_P(CoinVideoTest, PaysFortyOnceAndTheLabelsChangeWhenTheCoinsArrive) {
    const CoinVideoCase& c = GetParam();
    // The script must be changed before StartAds, because an outcome such as NoFill concerns the
    // loading of the video and not only its playback.
    c.script(script());
    Data::SetCoins(10);
    StartAds();
    Load();
    ui->adButton->Click();
    EXPECT_EQ(Count(kVideoAsked), 1);
    RunFor(script().loadSeconds + script().videoSeconds + 0.1);
    // The balance is credited as soon as the reward is reported, with the end card still open.
    // Only the labels and the flying coins wait for it to close.
    EXPECT_EQ(Data::Coins(), 10 + c.paid);
    // Not every unpaid outcome leaves a close button on screen, so it is tapped only where there
    // is one.
    if (c.paid == 0 && BoundsOf("DemoAdCloseButton")) {
        TapAt(BoundsOf("DemoAdCloseButton")->Center());
        RunFor(0.2);
    }
    EXPECT_EQ(Notice(), c.notice);
    if (c.paid > 0) {
        // The flight waits for the video's end card to close; the counter changes with the
        // last coin.
        EXPECT_EQ(ui->currentRewardAdType, UIManager::RewardAdType::Currency);
        RunFor(2.0);
        // Data already holds 50 here, but the label must still read 10 after two more seconds
        // behind the end card.
        EXPECT_EQ(ui->home_CoinText->text, "10");
        EXPECT_EQ(ui->coinPool->getcoin, 0);
        ASSERT_TRUE(BoundsOf("DemoAdCloseButton"));
        TapAt(BoundsOf("DemoAdCloseButton")->Center());
        Step();
        // One frame after the card closes the pool has its forty coins to deliver, while the label
        // and the rising amount have not changed yet.
        EXPECT_EQ(ui->coinPool->getcoin, 40);
        EXPECT_EQ(ui->home_CoinText->text, "10");
        EXPECT_EQ(CoinDelta(), "");
        RunFor(1.1);
        EXPECT_EQ(CoinDelta(), "+40");
    }
    EXPECT_EQ(ui->home_CoinText->text, std::to_string(10 + c.paid));
    EXPECT_EQ(ui->checkIn_CoinText->text, std::to_string(10 + c.paid));
    RunFor(1.0);
    // The extra second would expose a late second payment: with the reward reported twice the
    // balance must stay 10 + 40 = 50 and not reach 90.
    EXPECT_EQ(Data::Coins(), 10 + c.paid);
}

// The last lambda names each test after its case, so the names must be unique and made of letters
// and digits, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, CoinVideoTest,
    ::testing::Values(
        CoinVideoCase{"Rewarded", [](platform::DemoAdScript&) {}, 40, ""},
        CoinVideoCase{"ReportedTwice", [](platform::DemoAdScript& s) { s.rewardReports = 2; }, 40,
                      ""},
        CoinVideoCase{"Failed", [](platform::DemoAdScript& s) { s.rewardVideoError = true; }, 0,
                      UIManager::VideoFailedNotice},
        CoinVideoCase{"ClosedEarly", [](platform::DemoAdScript& s) { s.closeBeforeReward = true; },
                      0, UIManager::WatchToEndCoinsNotice},
        CoinVideoCase{
            "NoFill",
            [](platform::DemoAdScript& s) { s.rewardLoad = platform::DemoLoadResult::NoFill; }, 0,
            UIManager::NoVideoNotice}),
    [](const ::testing::TestParamInfo<CoinVideoCase>& info) { return info.param.name; });

// The hint panel opened while the coins of the coin video fly: the panel holds the game's
// clock, which the flight runs on, so the coins land at once instead of hanging under it,
// and the counter shows the forty at once.
TEST_F(UIManagerOffersTest, ACoverOverTheLevelLandsTheCoinsInTheAirAtOnce) {
    Data::SetCoins(10);
    StartAds();
    Load();
    Play();
    ui->adButton->Click();
    RunFor(script().loadSeconds + script().videoSeconds + 0.3);
    ASSERT_TRUE(BoundsOf("DemoAdCloseButton"));
    TapAt(BoundsOf("DemoAdCloseButton")->Center());
    RunFor(0.2);
    // Coins in the air are the pool's active objects; each active flag adds 0 or 1 to the sum.
    const auto flying = [this] {
        int n = 0;
        for (const auto& coin : ui->coinPool->coins) n += coin->gameObject().activeSelf();
        return n;
    };
    // Some coins must be in flight at this point, or the later check for zero would prove nothing.
    ASSERT_GT(flying(), 0);
    EXPECT_EQ(ui->game_CoinText->text, "10");

    ui->tooltipButton->Click();
    RunFor(0.3);
    ASSERT_TRUE(ui->tipsContainer->IsVisible());
    EXPECT_EQ(flying(), 0);
    EXPECT_EQ(ui->game_CoinText->text, "50");
    EXPECT_EQ(Data::Coins(), 50);
}

// A listener is identified by its object and method together. After removal a click asks for
// nothing, and after adding it back a click asks exactly once.
TEST_F(UIManagerOffersTest, TheCoinButtonPairCanBeTakenOffAndPutBack) {
    StartAds();
    Load();
    ui->adButton->onClick.RemoveListener(ui.get(), &UIManager::ShowAdRewardCurrency);
    ui->adButton->Click();
    EXPECT_EQ(Count(kVideoAsked), 0);
    ui->adButton->onClick.AddListener(ui.get(), &UIManager::ShowAdRewardCurrency);
    ui->adButton->Click();
    EXPECT_EQ(Count(kVideoAsked), 1);
}

TEST_F(UIManagerOffersTest, ALevelLoadLocksBothHintsAgainAndHintOneCanBeBoughtAgain) {
    Open(200);
    ui->tipButton1->Click();
    ui->tipButton2->Click();
    WatchRewardedVideo();
    ASSERT_TRUE(HintShown(1) && HintShown(2));

    game->StartGame();  // reloads the level
    // The wait lets the reloaded level finish resetting the panel, which does not happen at once.
    RunFor(0.6);
    EXPECT_FALSE(HintShown(1));
    EXPECT_FALSE(HintShown(2));
    EXPECT_TRUE(ui->tipButton1->interactable && ui->tipButton2->interactable);
    EXPECT_FALSE(ui->isGetTip);
    ui->OnTipButtonClick(1);
    EXPECT_TRUE(HintShown(1));
    // Two purchases of hint 1 make 200 - 25 - 25 = 150; the video for hint 2 took no coins.
    EXPECT_EQ(Data::Coins(), 150);
}

TEST_F(UIManagerOffersTest, TheLastRegisteredLevelHasNoHintPanel) {
    Load();
    const int count = LevelPrefabRegister::LevelCount();
    Data::SetLevelIndex(count);
    Data::SetLevelUnlock(count, true);
    Play();
    ui->tooltipButton->Click();
    RunFor(0.5);
    EXPECT_FALSE(ui->tipsContainer->IsVisible());

    // Only the saved index changes and no level is loaded in between, so ShowTips goes by that
    // index when it decides whether to open.
    Data::SetLevelIndex(count - 1);
    ui->ShowTips();
    EXPECT_TRUE(ui->tipsContainer->IsVisible());
}

TEST_F(UIManagerOffersTest,
       AMakeUpVideoPaysTheDayAskedForAndIgnoresASecondRequestWithinTwoSeconds) {
    StartAds();
    Load();
    Data::SetCoins(0);
    SignInManager* signIn = SignInManager::Instance();
    ASSERT_NE(signIn, nullptr);
    signIn->SignIn(3, true);
    // No time passes after SignIn's own request, so this one falls inside the two seconds and is
    // dropped: the count stays at one.
    ui->ShowAdRewardRemedy();
    EXPECT_EQ(Count(kVideoAsked), 1);
    WatchRewardedVideo();
    EXPECT_EQ(ui->currentRewardAdType, UIManager::RewardAdType::Remedy);
    EXPECT_EQ(Data::Coins(), 40);
    EXPECT_FALSE(Data::GetSignIn(3));
}

TEST_F(UIManagerOffersTest, AHintVideoClosedEarlySaysToWatchToTheEndAndUnlocksNothing) {
    // The script is set before Open, since Open starts the ads.
    script().closeBeforeReward = true;
    Open(30);
    ui->tipButton2->Click();
    RunFor(script().loadSeconds + script().videoSeconds + 0.1);
    if (BoundsOf("DemoAdCloseButton")) TapAt(BoundsOf("DemoAdCloseButton")->Center());
    RunFor(0.2);
    EXPECT_EQ(Notice(), UIManager::WatchToEndHintNotice);
    EXPECT_FALSE(HintShown(2));
    // The button stays usable, so the player can ask for the video again.
    EXPECT_TRUE(ui->tipButton2->interactable);
}

TEST_F(UIManagerOffersTest, ThePlayButtonOffersToContinueALevelPastTheFirst) {
    Data::SetLevelIndex(5);
    Data::SetLevelUnlock(5, true);
    Load();
    const auto label = [&] {
        return ui->playButtonLabel->gameObject().GetComponent<platform::Text>()->text;
    };
    EXPECT_EQ(ui->playButtonLabel->TranslationName(), UIManager::ContinueLabel);
    // Only the digit is looked for, so the check does not depend on the wording around it.
    EXPECT_NE(label().find('5'), std::string::npos) << label();
    // Solving the level moves the offer on, as a player who goes home from the success view
    // finds it.
    game->CompleteLevel();
    // The label is refreshed on the way home: with level 5 solved, the offer must name 6.
    ui->ShowHome(true);
    EXPECT_NE(label().find('6'), std::string::npos) << label();
    // The first level and the closing page are plain play.
    const std::string play = "Play";
    for (const int level : {1, LevelPrefabRegister::LevelCount()}) {
        SCOPED_TRACE(level);
        ui->UpdateLevelInfo(level);
        EXPECT_EQ(ui->playButtonLabel->TranslationName(), play);
    }
}

TEST_F(UIManagerOffersTest, TheSettingsLanguageButtonsSwitchEveryTextAtOnceAndKeepTheChoice) {
    Load();
    ui->settingView->ShowInstantly();
    Step();
    auto* localization = platform::Localization::Find(*world);
    ASSERT_NE(localization, nullptr);
    // Gives null both when the object is missing and when it has no LanguageButton, so the
    // assertion below covers either case.
    const auto button = [&](const char* name) {
        platform::GameObject* object =
            world->Find(std::string("Canvas/SettingsView/Panel/LanguageRow/") + name);
        return object ? object->GetComponent<LanguageButton>() : nullptr;
    };
    ASSERT_TRUE(button("Chinese") && button("English"));
    const auto playText = [&] {
        return ui->playButtonLabel->gameObject().GetComponent<platform::Text>()->text;
    };
    // Chinese comes first and again last, so the switch is tried in both directions whatever
    // language the scene starts in.
    const struct {
        const char* tap;
        const char* play;
    } cases[] = {{"Chinese", "开始游戏"}, {"English", "Play"}, {"Chinese", "开始游戏"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tap);
        button(c.tap)->gameObject().GetComponent<platform::Button>()->Click();
        Step();
        // The button's object name is also the language name and the stored value, so one string
        // serves for all three.
        EXPECT_EQ(localization->CurrentLanguage(), c.tap);
        EXPECT_EQ(platform::Preferences().GetString("Language", ""), c.tap);
        EXPECT_EQ(playText(), c.play);
        // Exactly the current language's button looks chosen.
        EXPECT_TRUE(button(c.tap)->IsChosen());
        // The tapped button is known to be chosen, so a difference between the two means that the
        // other is not.
        EXPECT_NE(button("Chinese")->IsChosen(), button("English")->IsChosen());
    }
}

}  // namespace
