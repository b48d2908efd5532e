// Level 30 from its own template: the baby cannot sleep because it is too bright. The lamp,
// the curtains and the baby are the wrong tries (the lamp and the curtains count once each,
// however often they are switched); with the lamp off, the light left is the phone's own
// screen, so switching it off and on again (the game out of sight and back) puts the room to
// sleep, and once night has fallen the level passes.
#include "levels/level30.hpp"

#include <set>
#include <string>
#include <vector>

#include "ads/ads_manager.hpp"
#include "core/data.hpp"
#include "platform/engine/log.hpp"
#include "platform/i18n/localized_text.hpp"
#include "platform/sdk/ads/demo/demo_ad_script.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/view.hpp"
#include "tests/support/play_scene_fixture.hpp"
#include "ui/ui_manager.hpp"

namespace {

using platform::LogLevel;
using platform::ViewState;

class Level30Test : public PlaySceneFixture {
  protected:
    void SetUp() override {
        StartPlaying("en", 30);
        level = world->FindObjectOfType<Level30>();
        ASSERT_NE(level, nullptr);
    }

    // Seconds the room takes to go dark; the level passes then.
    static constexpr double NightfallSeconds = 0.35;

    // The screen switched off and on again: the game runs no frame in between.
    void SwitchTheScreenOffAndOn() {
        world->input().PushSight(false);
        world->input().PushSight(true);
        Step();
    }

    std::string BubbleText() const {
        return world->Find("Level30/Bubble/Label")->GetComponent<platform::Text>()->text;
    }
    std::string CribSprite() const {
        return world->Find("Level30/Crib")->GetComponent<platform::Image>()->sprite;
    }
    bool LampOn() const {
        return world->Find("Level30/Lamp")->GetComponent<platform::Toggle>()->isOn;
    }
    // The path of a part of the level, for the parts that may be inactive.
    std::string Part(const std::string& name) const {
        return level->gameObject().Path() + "/" + name;
    }
    bool GlowShows() const { return ObjectAt(Part("LampGlow"))->activeInHierarchy(); }

    Level30* level = nullptr;
};

TEST_F(Level30Test, TheLampTheCurtainsAndTheBabyAreWrongTriesThatLeaveTheRoomBright) {
    EXPECT_EQ(BubbleText(), "Too bright!");
    EXPECT_TRUE(LampOn());
    EXPECT_TRUE(GlowShows());

    // Switching the lamp off is the obvious try: its glow goes, the room stays bright.
    ASSERT_TRUE(Tap("Level30/Lamp"));
    EXPECT_FALSE(LampOn());
    EXPECT_FALSE(GlowShows());
    EXPECT_EQ(BubbleText(), "Still too bright!");
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1);
    EXPECT_EQ(ErrorsCounted(), 1);

    // On again is no better, and playing with the switch costs nothing more: the baby only
    // complains again. Nor is rocking the baby any good.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(Tap("Level30/Lamp"));
    EXPECT_TRUE(LampOn());
    EXPECT_TRUE(GlowShows());
    EXPECT_EQ(ErrorsCounted(), 1) << "the lamp counts once";
    ASSERT_TRUE(Tap("Level30/Crib"));
    EXPECT_EQ(MarksOnLevel("WrongMark"), 2);
    EXPECT_EQ(ErrorsCounted(), 2);

    // The curtains close over the window (and open again), once a wrong try too.
    EXPECT_FALSE(ObjectAt(Part("Window/Curtains"))->activeInHierarchy());
    ASSERT_TRUE(Tap("Level30/Window"));
    EXPECT_TRUE(ObjectAt(Part("Window/Curtains"))->activeInHierarchy());
    EXPECT_EQ(ErrorsCounted(), 3);
    ASSERT_TRUE(Tap("Level30/Window"));
    EXPECT_FALSE(ObjectAt(Part("Window/Curtains"))->activeInHierarchy());
    EXPECT_EQ(ErrorsCounted(), 3);
    RunFor(2);
    EXPECT_FALSE(level->IsPassed());
    EXPECT_EQ(CribSprite(), "Images/level30_crib_awake.svg");
    EXPECT_EQ(StateOf(Part("Night")), ViewState::Hidden);
}

TEST_F(Level30Test, TheScreenOffAndOnAgainPutsTheRoomToSleepAndPassesTheLevel) {
    ASSERT_TRUE(Tap("Level30/Lamp"));
    SwitchTheScreenOffAndOn();
    // Night falls at once: the baby asleep, the lamp off, the stars coming out.
    EXPECT_EQ(CribSprite(), "Images/level30_crib_asleep.svg");
    EXPECT_FALSE(LampOn());
    EXPECT_FALSE(GlowShows());
    for (const char* part : {"Night", "Zzz", "Finale", "Stars/Star1", "ShootingStar"}) {
        SCOPED_TRACE(part);
        EXPECT_EQ(StateOf(Part(part)), ViewState::Showing);
    }
    EXPECT_FALSE(level->IsPassed());

    // Once it is dark, the correct mark on the baby.
    RunFor(NightfallSeconds + 0.05);
    EXPECT_EQ(StateOf(Part("Night")), ViewState::Visible);
    EXPECT_TRUE(level->IsPassed());
    EXPECT_EQ(MarksOnLevel("CorrectMark"), 1);
    EXPECT_EQ(world->Find("Level30/CorrectMark")->position(),
              world->Find("Level30/MarkSpot")->position())
        << "below the sleeping face, which stays in sight with its Zzz";
    RunFor(1.5);
    EXPECT_EQ(StateOf(Part("Bubble")), ViewState::Hidden);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), ViewState::Visible);
    EXPECT_EQ(Data::LevelIndex(), 31);
    EXPECT_EQ(ErrorsCounted(), 1);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
}

// The room and the baby follow the lamp, whatever was switched: off, the room dims and the
// baby still finds it too bright; on again, the room is lit and the baby says so.
TEST_F(Level30Test, TheRoomAndTheBubbleFollowTheLamp) {
    const struct {
        const char* tap;
        bool lampOn;
        const char* bubble;
    } steps[] = {
        {"Level30/Lamp", false, "Still too bright!"},
        {"Level30/Window", false, "Still too bright!"},
        {"Level30/Lamp", true, "Too bright!"},
        {"Level30/Window", true, "Too bright!"},
        {"Level30/Lamp", false, "Still too bright!"},
        {"Level30/Lamp", true, "Too bright!"},
    };
    EXPECT_EQ(StateOf(Part("Dim")), ViewState::Hidden);
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << step.tap << " to " << step.bubble);
        ASSERT_TRUE(Tap(step.tap));
        RunFor(0.5);
        EXPECT_EQ(LampOn(), step.lampOn);
        EXPECT_EQ(BubbleText(), step.bubble);
        EXPECT_EQ(StateOf(Part("Dim")), step.lampOn ? ViewState::Hidden : ViewState::Visible);
    }
    EXPECT_EQ(ErrorsCounted(), 2) << "the lamp and the curtains count once each";
    // Night covers the dimmed room by itself.
    ASSERT_TRUE(Tap("Level30/Lamp"));
    SwitchTheScreenOffAndOn();
    RunFor(NightfallSeconds + 0.05);
    EXPECT_TRUE(level->IsPassed());
    EXPECT_EQ(StateOf(Part("Dim")), ViewState::Hidden);
}

// The finale at nightfall is true for every player: "all solved" with 30 / 30 only when the
// other twenty-nine are solved too, otherwise how many are left. Level 30 itself counts as
// solved there, before it is stored.
TEST_F(Level30Test, TheFinaleCountsOnlyTheRiddlesSolved) {
    const struct {
        std::vector<int> skipped;
        std::string label, count;
    } cases[] = {
        {{}, "All riddles solved!", "30 / 30"},
        {{29}, "1 to go!", "29 / 30"},
        {{1, 2, 17}, "3 to go!", "27 / 30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        for (int riddle = 1; riddle < 30; ++riddle) Data::SetLevelSolved(riddle, true);
        for (int riddle : c.skipped) Data::SetLevelSolved(riddle, false);
        Data::SetLevelSolved(30, false);
        GameManager::Instance()->OpenLevel(30);
        RunFor(1.5);
        level = world->FindObjectOfType<Level30>();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(Tap("Level30/Lamp"));
        SwitchTheScreenOffAndOn();
        RunFor(NightfallSeconds + 0.05);
        const auto words = [this](const char* part) {
            return ObjectAt(Part(part))->GetComponent<platform::Text>()->text;
        };
        EXPECT_EQ(words("Finale/Label"), c.label);
        EXPECT_EQ(words("Finale/Count"), c.count);
        RunFor(2);
        EXPECT_TRUE(Data::GetLevelSolved(30));
    }
}

// Away and back with the lamp still on: the screen was not the brightest light yet, so the
// baby only complains; then with the lamp off it works.
TEST_F(Level30Test, ComingBackWithTheLampOnDoesNotPass) {
    SwitchTheScreenOffAndOn();
    RunFor(1);
    EXPECT_FALSE(level->IsPassed());
    EXPECT_EQ(StateOf(Part("Night")), ViewState::Hidden);
    EXPECT_EQ(CribSprite(), "Images/level30_crib_awake.svg");
    EXPECT_EQ(BubbleText(), "Too bright!") << "the lamp is still on";
    EXPECT_EQ(ErrorsCounted(), 0) << "leaving the game is no wrong try";
    ASSERT_TRUE(Tap("Level30/Lamp"));
    SwitchTheScreenOffAndOn();
    RunFor(NightfallSeconds + 0.05);
    EXPECT_TRUE(level->IsPassed());
}

TEST_F(Level30Test, OnlyComingBackPassesAndOnlyOnce) {
    ASSERT_TRUE(Tap("Level30/Lamp"));
    // Off, and nothing until the player comes back.
    world->input().PushSight(false);
    RunFor(1);
    EXPECT_FALSE(level->IsPassed());
    EXPECT_EQ(StateOf(Part("Night")), ViewState::Hidden);

    world->input().PushSight(true);
    RunFor(NightfallSeconds + 0.05);
    EXPECT_TRUE(level->IsPassed());
    // Away and back again while the success card is coming: no second mark.
    SwitchTheScreenOffAndOn();
    RunFor(1);
    EXPECT_EQ(MarksOnLevel("CorrectMark"), 1);
    EXPECT_EQ(Data::LevelIndex(), 31);
    // Nor does the lamp count as wrong any more under the success card.
    EXPECT_EQ(ErrorsCounted(), 1);
}

// With the ad network running (quick to load, one-second videos): a full-screen ad may send
// the game away and back, as a phone does when the ad takes the screen. That trip is the ad's,
// not the player's, so it never puts the baby to sleep; afterwards the screen switched off and
// on still does.
struct AdTrip {
    const char* ad;
    const char* root;      // the ad's object on screen
    bool closesWhileAway;  // as on a phone: the ad ends before the game is back
};

class Level30UnderAnAdTest : public Level30Test, public testing::WithParamInterface<AdTrip> {
  protected:
    Level30UnderAnAdTest() : savedScript_(platform::DemoAdScript::Current()) {
        platform::DemoAdScript quick;
        quick.loadSeconds = 0.1f;
        quick.videoSeconds = 1.0f;
        platform::DemoAdScript::Current() = quick;
    }
    ~Level30UnderAnAdTest() override { platform::DemoAdScript::Current() = savedScript_; }
    void SetUp() override {
        Level30Test::SetUp();
        AdsManager::Instance()->Init();
        Step();
    }
    // Plays the ad on screen to its end and closes it.
    void SitThroughTheAd() {
        RunFor(platform::DemoAdScript::Current().videoSeconds + 0.3);
        ASSERT_TRUE(Tap("DemoAdCloseButton"));
        RunFor(0.3);
    }

  private:
    platform::DemoAdScript savedScript_;
};

TEST_P(Level30UnderAnAdTest, ATripAwayThatAnAdCausedDoesNotPutTheBabyToSleep) {
    const AdTrip& trip = GetParam();
    // The lamp off, as the riddle wants, then the ad.
    ASSERT_TRUE(Tap("Level30/Lamp"));
    ASSERT_FALSE(LampOn());
    if (std::string(trip.root) == "DemoFullScreenVideoAd") {
        UIManager::Instance()->ShowErrorAdVideo();  // the last step of too many wrong tries
    } else {
        UIManager::Instance()->adButton->Click();
    }
    RunFor(0.3);
    ASSERT_NE(world->Find(trip.root), nullptr) << "the ad is on screen";

    world->input().PushSight(false);
    Step();
    if (trip.closesWhileAway) SitThroughTheAd();
    world->input().PushSight(true);
    Step();
    if (!trip.closesWhileAway) SitThroughTheAd();
    EXPECT_EQ(world->Find(trip.root), nullptr);
    RunFor(1);
    EXPECT_FALSE(level->IsPassed());
    EXPECT_EQ(StateOf(Part("Night")), ViewState::Hidden);
    EXPECT_EQ(CribSprite(), "Images/level30_crib_awake.svg");

    // The player's own trip away, the ad gone, is the answer as ever.
    SwitchTheScreenOffAndOn();
    RunFor(NightfallSeconds + 0.05);
    EXPECT_TRUE(level->IsPassed());
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Ads, Level30UnderAnAdTest,
                         testing::Values(AdTrip{"TheErrorVideo", "DemoFullScreenVideoAd", false},
                                         AdTrip{"TheErrorVideo", "DemoFullScreenVideoAd", true},
                                         AdTrip{"TheCoinVideo", "DemoRewardVideoAd", false},
                                         AdTrip{"TheCoinVideo", "DemoRewardVideoAd", true}),
                         [](const testing::TestParamInfo<AdTrip>& info) {
                             return std::string(info.param.ad) +
                                    (info.param.closesWhileAway ? "ClosedWhileAway" : "Open");
                         });

// The check of the level itself does nothing: the template decides.
TEST_F(Level30Test, TheLevelsOwnCheckDoesNothing) {
    level->CheckWinCondition();
    RunFor(1);
    EXPECT_FALSE(level->IsPassed());
    EXPECT_EQ(MarksOnLevel("CorrectMark") + MarksOnLevel("WrongMark"), 0);
}

// What the template may call on the level: LevelBase's two verdicts, nothing else.
TEST_F(Level30Test, TheTemplateCallsTheLevelOnlyThroughItsVerdicts) {
    const nlohmann::json doc = ReadJson("Prefabs/Levels/Level30.json");
    ASSERT_TRUE(doc.is_object());
    std::set<std::string> calls;
    const auto visit = [&calls](const auto& self, const nlohmann::json& node) -> void {
        if (node.is_object()) {
            if (node.contains("component") && node.contains("method")) {
                const std::string component = node["component"];
                if (component == "Level30" || component == "LevelBase")
                    calls.insert(component + "." + std::string(node["method"]));
            }
            for (const auto& [key, value] : node.items()) self(self, value);
        } else if (node.is_array()) {
            for (const auto& value : node) self(self, value);
        }
    };
    visit(visit, doc);
    EXPECT_EQ(calls,
              (std::set<std::string>{"LevelBase.OnCorrectAnswer", "LevelBase.OnWrongAnswer"}));
}

}  // namespace
