// The game flow through the play scene as it ships (assets/Scenes/1_Play.json and its
// templates), loaded with the program's registrations.
#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/data.hpp"
#include "core/game_manager.hpp"
#include "core/level_manager.hpp"
#include "core/level_prefab_register.hpp"
#include "core/singleton_registry.hpp"
#include "levels/level1.hpp"
#include "levels/level_continue.hpp"
#include "platform/i18n/device_language.hpp"
#include "platform/i18n/localization_token.hpp"
#include "platform/i18n/localized_text.hpp"
#include "platform/prefs/scoped_memory_preferences.hpp"
#include "platform/sdk/analytics/analytics_sdk.hpp"
#include "platform/sdk/analytics/demo_analytics.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/group_effect.hpp"
#include "platform/ui/popups.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/ui_animation.hpp"
#include "platform/ui/view.hpp"
#include "tests/support/reward_scene_fixture.hpp"
#include "ui/level_entrance.hpp"
#include "ui/ui_manager.hpp"

namespace {

using platform::LogLevel;

class PlaySceneFlowTest : public RewardSceneFixture {
  protected:
    // A fresh run of the game in a new world: no manager, no remembered warning, no analytics
    // of the run before. The preference store is the caller's.
    void StartAFreshRun() {
        world.reset();
        SingletonRegistry::ResetAll();
        platform::AnalyticsSdk::Reset();
        platform::ResetDemoAnalytics();
        world = std::make_unique<platform::World>(&backend);
        world->SetSceneSource(cache.MakeSceneSource());
        log.Clear();
    }
};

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

// The closing page has no riddle: however the player gets there, neither the skip nor the
// hint button shows (neither has anything to do there), and the level label reads its own
// words, not a level number. Back on a riddle, both buttons and the number return.
TEST_F(PlaySceneFlowTest, TheClosingPageShowsNoSkipNorHintAndALabelOfItsOwn) {
    struct Case {
        const char* way;
        const char* language;
        const char* closingLabel;
        const char* levelOneLabel;
    };
    const Case cases[] = {
        {"next after the last riddle", "zh", "终点站", "第1关"},
        {"next after the last riddle", "en", "The end", "Level 1"},
        {"opened from the level select", "zh", "终点站", "第1关"},
        {"play from home, stored there", "en", "The end", "Level 1"},
    };
    struct DeviceLanguageBack {
        ~DeviceLanguageBack() { platform::SetDeviceLanguage(""); }
    } back;
    Load();
    const int closingPage = LevelPrefabRegister::LevelCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.way) + ", " + c.language);
        platform::ScopedMemoryPreferences prefs;
        platform::SetDeviceLanguage(c.language);
        StartAFreshRun();
        const std::string way = c.way;
        if (way == "play from home, stored there") {
            Data::SetLevelIndex(closingPage);
            Data::SetLevelUnlock(closingPage, true);
        } else if (way == "next after the last riddle") {
            Data::SetLevelIndex(closingPage - 1);
            Data::SetLevelUnlock(closingPage - 1, true);
        }
        Load();
        Play();
        const auto riddleControlsShown = [this] {
            return ui->skipButton->gameObject().activeInHierarchy() ||
                   ui->tooltipButton->gameObject().activeInHierarchy();
        };
        const auto label = [this] {
            return ui->game_LvText->gameObject().GetComponent<platform::Text>()->text;
        };
        if (way == "next after the last riddle") {
            EXPECT_TRUE(riddleControlsShown());
            ASSERT_NE(LevelOnScreen(), nullptr);
            LevelOnScreen()->OnCorrectAnswer(Level());
            RunFor(1.5);
            ASSERT_TRUE(ui->successView->IsVisible());
            ui->nextButton->Click();
        } else if (way == "opened from the level select") {
            Data::SetLevelUnlock(closingPage, true);
            game->OpenLevel(closingPage);
        }
        RunFor(1.0);
        ASSERT_NE(Level(), nullptr);
        ASSERT_NE(Level()->GetComponent<LevelContinue>(), nullptr);
        EXPECT_FALSE(riddleControlsShown());
        EXPECT_EQ(label(), c.closingLabel);

        game->OpenLevel(1);
        RunFor(1.0);
        EXPECT_TRUE(ui->skipButton->gameObject().activeInHierarchy());
        EXPECT_TRUE(ui->tooltipButton->gameObject().activeInHierarchy());
        EXPECT_EQ(label(), c.levelOneLabel);
        EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    }
}

// The success view's button says what it leads to: the next riddle, or, after the last
// riddle, the end. Back on an earlier riddle it offers the next one again.
TEST_F(PlaySceneFlowTest, AfterTheLastRiddleTheNextButtonFinishes) {
    struct Case {
        const char* language;
        const char* next;
        const char* finish;
    };
    struct DeviceLanguageBack {
        ~DeviceLanguageBack() { platform::SetDeviceLanguage(""); }
    } back;
    Load();
    const int lastRiddle = LevelPrefabRegister::LevelCount() - 1;
    for (const Case& c : {Case{"zh", "下一关", "完成"}, Case{"en", "Next", "Finish"}}) {
        SCOPED_TRACE(c.language);
        platform::ScopedMemoryPreferences prefs;
        platform::SetDeviceLanguage(c.language);
        StartAFreshRun();
        for (int level = 1; level <= lastRiddle; ++level) Data::SetLevelUnlock(level, true);
        Load();
        Play();
        const auto solve = [this](int level) {
            game->OpenLevel(level);
            RunFor(1.0);
            EXPECT_FALSE(ui->successView->IsVisible());
            ASSERT_NE(LevelOnScreen(), nullptr);
            LevelOnScreen()->OnCorrectAnswer(Level());
            RunFor(1.5);
            EXPECT_TRUE(ui->successView->IsVisible());
        };
        const auto label = [this] {
            return ui->nextButton->gameObject().GetComponentInChildren<platform::Text>()->text;
        };
        for (const auto& [level, expected] : {std::pair{1, c.next}, std::pair{lastRiddle, c.finish},
                                              std::pair{lastRiddle - 1, c.next}}) {
            SCOPED_TRACE(level);
            solve(level);
            EXPECT_EQ(label(), expected);
        }
        EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    }
}

// The first seconds of a level: the scene fades in as the play area shows (the riddle's
// title of level 1 still waits its delay), and again each time the play area comes back.
TEST_F(PlaySceneFlowTest, ALevelFadesInEachTimeThePlayAreaShowsIt) {
    Load();
    ui->playButton->Click();
    const auto alpha = [this] { return Level() ? platform::GroupStateOf(*Level()).alpha : -1.0f; };
    ASSERT_NE(Level(), nullptr);
    RunFor(UIManager::ModeSwitchDelay + 0.05);
    ASSERT_TRUE(Level()->activeInHierarchy());
    const float early = alpha();
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 0.6f);
    RunFor(LevelEntrance::Seconds / 2);
    EXPECT_GT(alpha(), early);
    EXPECT_LT(alpha(), 1.0f);
    RunFor(LevelEntrance::Seconds);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);

    ui->homeButton->Click();
    RunFor(1.0);
    ui->playButton->Click();
    RunFor(UIManager::ModeSwitchDelay + 0.05);
    EXPECT_LT(alpha(), 0.6f) << "the entrance plays again";
    RunFor(LevelEntrance::Seconds + 0.1);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
}

// A correct answer is celebrated from the correct mark: a burst of pieces flies out at once,
// with the success haptic and the "correct" sound, and is over soon after the success view
// opens.
TEST_F(PlaySceneFlowTest, ACorrectAnswerThrowsABurstFromTheMarkBeforeTheSuccessView) {
    Load();
    Play();
    const auto pieces = [this] {
        int n = 0;
        world->VisitObjects([&n](platform::GameObject* o) {
            n += o->name().rfind("CelebrationPiece", 0) == 0 && o->activeInHierarchy();
            return true;
        });
        return n;
    };
    EXPECT_EQ(pieces(), 0);
    LevelOnScreen()->OnCorrectAnswer(Level());
    Step(2);
    EXPECT_GT(pieces(), 8);
    EXPECT_EQ(OneShots("correct"), 1);
    EXPECT_FALSE(ui->successView->IsVisible());
    RunFor(LevelBase::CorrectMarkSeconds);
    EXPECT_TRUE(ui->successView->IsVisible());
    RunFor(0.5);
    EXPECT_EQ(pieces(), 0);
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

// Progress damaged in storage, as the player meets it: the play scene starts, the play
// button and the skip button are pressed. Every row leaves a way forward, logs no error and
// warns once about each damaged key, naming the value; what is stored is kept until the game
// writes the key. Level numbers are as the level label shows them; Last stands for the
// closing page, the last level of the register.
TEST_F(PlaySceneFlowTest, DamagedStoredProgressReadsAsTheNearestValidValue) {
    using platform::PreferenceStore;
    Load();
    const int last = LevelPrefabRegister::LevelCount();
    ASSERT_GE(last, 2);
    constexpr int Last = 0;
    struct Case {
        const char* name;
        std::function<void(PreferenceStore&, int last)> store;
        int levelOnPlay;  // the level label, and the level the play button opens
        const char* coinLabel;
        int levelAfterSkip;
        const char* coinLabelAfterSkip;
        std::function<std::vector<std::string>(int last)> warnings;
    };
    const auto levelWarning = [](const std::string& stored, int readAs) {
        return [stored, readAs](int last) {
            return std::vector<std::string>{"Preference \"LevelIndex\" holds " + stored +
                                            ", outside the levels 1 to " + std::to_string(last) +
                                            "; read as " + std::to_string(readAs ? readAs : last)};
        };
    };
    const auto warns = [](std::vector<std::string> lines) {
        return [lines](int) { return lines; };
    };
    const Case cases[] = {
        {"level below 1",
         [](PreferenceStore& s, int) {
             s.SetInt("LevelIndex", -3);
             s.SetInt("Coins", 100);
         },
         1, "100", 2, "50", levelWarning("-3", 1)},
        {"level 0",
         [](PreferenceStore& s, int) {
             s.SetInt("LevelIndex", 0);
             s.SetInt("Coins", 100);
         },
         1, "100", 2, "50", levelWarning("0", 1)},
        {"past the end, closing page reached",
         [](PreferenceStore& s, int last) {
             s.SetInt("LevelIndex", 999);
             s.SetInt("LevelUnlock" + std::to_string(last), 1);
             s.SetInt("Coins", 100);
         },
         Last, "100", Last, "100", levelWarning("999", Last)},
        {"past the end, only level 1 reached",
         [](PreferenceStore& s, int) {
             s.SetInt("LevelIndex", 999);
             s.SetInt("Coins", 100);
         },
         1, "100", 2, "50", levelWarning("999", 1)},
        {"huge level", [](PreferenceStore& s, int) { s.SetInt("LevelIndex", INT_MAX); }, 1, "25", 1,
         "25", levelWarning("2147483647", 1)},
        {"negative coins", [](PreferenceStore& s, int) { s.SetInt("Coins", -50); }, 1, "0", 1, "0",
         warns({"Preference \"Coins\" holds -50, a negative balance; read as 0"})},
        {"huge coins", [](PreferenceStore& s, int) { s.SetInt("Coins", INT_MAX); }, 1, "2147483647",
         2, "2147483597", warns({})},
        {"coins as text", [](PreferenceStore& s, int) { s.SetString("Coins", "abc"); }, 1, "25", 1,
         "25",
         warns({"Preference \"Coins\" holds \"abc\", a string, not an integer; read as the "
                "default 25"})},
        {"start counter at its largest value",
         [](PreferenceStore& s, int) { s.SetInt(platform::AnalyticsSdk::StartCountKey, INT_MAX); },
         1, "25", 1, "25", warns({})},
    };
    const auto number = [last](int level) { return std::to_string(level == Last ? last : level); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh run on a store of its own, so that no warning is remembered from a row before.
        platform::ScopedMemoryPreferences store;
        c.store(store.Store(), last);
        const auto stored = store.Store().Snapshot();
        StartAFreshRun();

        Load();
        EXPECT_EQ(ui->lvToken->value, number(c.levelOnPlay));
        EXPECT_EQ(ui->home_CoinText->text, c.coinLabel);
        Play();
        ASSERT_NE(Level(), nullptr) << "the play button opens a level";
        EXPECT_EQ(Level()->GetComponent<LevelContinue>() != nullptr,
                  number(c.levelOnPlay) == number(Last));
        // Reading writes nothing back; the start counter stays at its largest value.
        for (const auto& [key, value] : stored) {
            EXPECT_EQ(store.Store().Snapshot().at(key), value) << key;
        }

        ui->skipButton->Click();
        RunFor(1.0);
        EXPECT_EQ(ui->lvToken->value, number(c.levelAfterSkip));
        EXPECT_EQ(ui->game_CoinText->text, c.coinLabelAfterSkip);
        ASSERT_NE(Level(), nullptr);
        EXPECT_EQ(Level()->GetComponent<LevelContinue>() != nullptr,
                  number(c.levelAfterSkip) == number(Last));

        EXPECT_EQ(log.Texts(LogLevel::Warning), c.warnings(last));
        EXPECT_TRUE(log.Texts(LogLevel::Error).empty()) << log.Texts(LogLevel::Error).front();
        EXPECT_GE(store.Store().GetInt(platform::AnalyticsSdk::StartCountKey), 1)
            << "the start counter never wraps round";
    }
    world.reset();
}

}  // namespace
