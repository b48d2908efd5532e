// Level 9 from its shipped template: the hourglass passes when it is let go turned over,
// between 170 and 190 degrees either way round, judged on the dial's angle as it stands (no
// reduction modulo 360); any other angle does nothing, and a tap on it is a wrong answer.
#include "levels/level9.hpp"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/game_manager.hpp"
#include "platform/touch/dial.hpp"
#include "tests/support/play_scene_fixture.hpp"

namespace {

using platform::GameObject;
using platform::LogLevel;
using platform::PointerPhase;
using platform::Vec2;

class Level9Test : public PlaySceneFixture {
  protected:
    void SetUp() override { StartPlaying("en", 9); }

    platform::Dial* Dial() const {
        GameObject* hourglass = world->Find("Level9/Hourglass");
        return hourglass ? hourglass->GetComponent<platform::Dial>() : nullptr;
    }
    bool Shows(const char* mark) const {
        return world->Find(std::string("Level9/") + mark) != nullptr;
    }

    // One finger pressed `radius` units above the hourglass's middle and carried round it by
    // `degrees` (counter-clockwise positive) in small steps, then lifted.
    void Twist(float degrees, float radius = 220) {
        const Vec2 middle = Dial()->gameObject().position().xy();
        const auto at = [&](float turned) {
            const float radians = (90 + turned) * std::numbers::pi_v<float> / 180;
            return middle + Vec2{std::cos(radians), std::sin(radians)} * radius;
        };
        const int steps = 24;
        Finger(PointerPhase::Down, at(0));
        for (int i = 1; i <= steps; ++i) Finger(PointerPhase::Move, at(degrees * i / steps));
        Finger(PointerPhase::Up, at(degrees));
    }
};

TEST_F(Level9Test, TheHourglassPassesOnlyTurnedOverWhenLetGo) {
    struct Case {
        float angle;
        const char* logged;  // on a pass; nullptr: nothing happens
    };
    const Case cases[] = {
        {180, "180"},   {-180, "-180"},  {170.5f, "170.5"}, {-189.5f, "-189.5"},  // over
        {170, nullptr}, {190, nullptr},  {-170, nullptr},   {-190, nullptr},      // strict
        {540, nullptr}, {-540, nullptr}, {0, nullptr},      {90, nullptr},        // no mod 360
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        GameManager::Instance()->OpenLevel(9);
        Step();
        ASSERT_NE(Dial(), nullptr);
        const int errors = GameManager::Instance()->errorCount;
        Dial()->SetAngle(c.angle);
        log.Clear();
        Dial()->onReleased.Invoke();
        const bool passes = c.logged != nullptr;
        EXPECT_EQ(Shows("CorrectMark"), passes);
        EXPECT_FALSE(Shows("WrongMark"));
        EXPECT_EQ(GameManager::Instance()->errorCount, errors);
        if (passes) {
            EXPECT_EQ(log.Texts(LogLevel::Info).front(), c.logged);
            EXPECT_EQ(world->Find("Level9/CorrectMark")->position(),
                      Dial()->gameObject().position());
        } else {
            EXPECT_EQ(log.Texts(), std::vector<std::string>{});
        }
    }
}

// A tap on the hourglass and the battery are wrong marks; a quarter turn and nearly one and a half
// turns do nothing but ease the hourglass back upright; turning it over with a finger solves
// it.
TEST_F(Level9Test, AFingerTurnsItOverAfterTheWrongTries) {
    ASSERT_TRUE(Tap("Level9/Hourglass"));
    RunFor(0.5);  // the run of one tap ends
    ASSERT_TRUE(Shows("WrongMark"));
    RunFor(1.5);
    ASSERT_TRUE(Tap("Level9/Battery"));
    ASSERT_TRUE(Shows("WrongMark"));
    RunFor(1.5);
    const int errors = ErrorsCounted();

    Twist(90);
    EXPECT_NEAR(Dial()->Angle(), 90, 1);
    RunFor(0.6);
    EXPECT_NEAR(Dial()->Angle(), 0, 0.01);
    EXPECT_NEAR(Dial()->gameObject().localRotation(), 0, 0.01);
    Twist(500);  // nearly one and a half turns
    EXPECT_NEAR(Dial()->Angle(), 500, 1);
    RunFor(0.6);
    EXPECT_NEAR(Dial()->Angle(), 360, 0.01) << "upright again, the nearest way";
    EXPECT_FALSE(Shows("CorrectMark"));
    EXPECT_FALSE(Shows("WrongMark"));
    EXPECT_EQ(ErrorsCounted(), errors);

    Twist(-180);  // half a turn
    EXPECT_NEAR(Dial()->Angle(), 180, 1);
    ASSERT_TRUE(Shows("CorrectMark"));
    RunFor(0.6);
    EXPECT_NEAR(Dial()->gameObject().localRotation(), 180, 1) << "a pass stays turned over";
    RunFor(0.6);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
}

// A finger that catches the hourglass on its way back upright turns it from where it is.
TEST_F(Level9Test, CatchingTheHourglassOnItsWayBackStopsIt) {
    Twist(120);
    RunFor(0.1);
    const float caught = Dial()->Angle();
    EXPECT_LT(caught, 115);
    EXPECT_GT(caught, 0);
    Twist(180 - caught);
    EXPECT_TRUE(Shows("CorrectMark"));
}

// Turning the phone over is the first idea and the wrong one: a wrong mark once per turn,
// none while it stays over, another after it came back upright and went over again.
TEST_F(Level9Test, TurningThePhoneOverIsWrongOncePerTurn) {
    const int errors = ErrorsCounted();
    const platform::Vec3 upright{0, -1, 0}, over{0, 1, 0}, tipped{0, 0.4f, -0.9f};
    for (const platform::Vec3 sample : {tipped, over, over, over, tipped, upright, over}) {
        world->input().SetAcceleration(sample);
        Step();
    }
    EXPECT_EQ(ErrorsCounted(), errors + 2);
    EXPECT_EQ(MarksOnLevel("WrongMark"), 2);
    EXPECT_FALSE(Shows("CorrectMark"));
}

// The hints name the gesture the hourglass takes: one finger, never two.
TEST_F(Level9Test, TheHintsAskForOneFinger) {
    for (const char* table : {"Localization/Play_Chinese.json", "Localization/Play_English.json"}) {
        const nlohmann::json texts = ReadJson(table);
        ASSERT_TRUE(texts.is_object()) << table;
        const std::string hint = texts.value("Hint2_9", "");
        SCOPED_TRACE(hint);
        EXPECT_TRUE(hint.find("一根手指") != std::string::npos ||
                    hint.find("one finger") != std::string::npos);
        for (const char* two : {"两根", "two fingers"}) {
            EXPECT_EQ(hint.find(two), std::string::npos);
            EXPECT_EQ(texts.value("Hint1_9", "").find(two), std::string::npos);
        }
    }
}

}  // namespace
