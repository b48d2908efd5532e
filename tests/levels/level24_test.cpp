// Level 24 from its own template: "help the butterfly land on the flower". Once scared by a
// first touch and then left alone for a count to eight, the butterfly comes by itself and its
// landing passes the level; every touch on the level is the wrong try: it flinches and flees home
// at the touch, the wrong mark comes when the finger lifts (so a drag sees it too), and the wait
// starts again.
#include "levels/level24.hpp"

#include <string>
#include <vector>

#include "platform/touch/revert_motion.hpp"
#include "platform/ui/move_animation.hpp"
#include "platform/ui/ui_animation.hpp"
#include "tests/support/play_scene_fixture.hpp"

namespace {

using platform::LogLevel;
using platform::PointerPhase;
using platform::Vec2;
using platform::Vec3;

class Level24Test : public PlaySceneFixture {
  protected:
    void SetUp() override {
        StartPlaying("en", 24);
        level = LevelOnScreen<Level24>();
        ASSERT_NE(level, nullptr);
        butterfly = world->Find("Level24/Butterfly");
        ASSERT_NE(butterfly, nullptr);
        flight = butterfly->GetComponent<platform::MoveAnimation>();
        ASSERT_NE(flight, nullptr);
        flinch = butterfly->GetComponent<platform::UiAnimation>();
        ASSERT_NE(flinch, nullptr);
        home = butterfly->GetComponent<platform::RevertMotion>()->Home();
    }
    // Steps frames until the butterfly sets off (at most 10 s); false if it never does.
    bool WaitForTheFlight() {
        for (int i = 0; i < 600 && !flight->IsPlaying(); ++i) Step();
        return flight->IsPlaying();
    }
    float FromHome() const { return (butterfly->position() - home).xy().Length(); }
    // The butterfly's place on the flower, where its flight ends.
    Vec3 Landing() const { return home + Vec3(flight->offset); }
    // A finger on the level's meadow, away from the butterfly and the flower.
    static constexpr Vec2 Meadow{200, 420};

    Level24* level = nullptr;
    platform::GameObject* butterfly = nullptr;
    platform::MoveAnimation* flight = nullptr;
    platform::UiAnimation* flinch = nullptr;
    Vec3 home;
};

TEST_F(Level24Test, ATouchDuringTheWaitIsWrongAndStartsItAgainTheWholeWaitPassesOnce) {
    // Only looked at, however long, the butterfly stays put: a player still reading the
    // title has not found the trick of keeping still.
    RunFor(15.0);
    EXPECT_FALSE(flight->IsPlaying());
    EXPECT_LT(FromHome(), 1.0f);

    // A tap on the meadow scares it: it flinches and the flower sways at the touch, and the
    // lift of the finger brings a wrong mark, one error.
    auto* sway = world->Find("Level24/Flower")->GetComponent<platform::UiAnimation>();
    ASSERT_NE(sway, nullptr);
    Finger(PointerPhase::Down, Meadow);
    EXPECT_TRUE(flinch->IsPlaying());
    EXPECT_TRUE(sway->IsPlaying());
    EXPECT_EQ(MarksOnLevel("WrongMark"), 0);
    Finger(PointerPhase::Up, Meadow);
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1);
    EXPECT_EQ(ErrorsCounted(), 1);
    RunFor(7.9);
    EXPECT_LT(FromHome(), 1.0f);  // back home, and still waiting
    EXPECT_FALSE(flight->IsPlaying());
    RunFor(0.2);
    EXPECT_TRUE(flight->IsPlaying());  // 8 s after the release it sets off

    // Nearly there: a tap on the butterfly itself sends it home again.
    RunFor(3.5);
    EXPECT_GT(FromHome(), 400.0f);
    EXPECT_FALSE(level->IsPassed());
    ASSERT_TRUE(Tap("Level24/Butterfly"));
    EXPECT_EQ(MarksOnLevel("WrongMark"), 2);
    EXPECT_EQ(ErrorsCounted(), 2);
    RunFor(7.9);
    EXPECT_LT(FromHome(), 1.0f);
    EXPECT_FALSE(level->IsPassed());

    // Left alone for the whole wait and its 4 s flight, it lands on the flower and the level
    // passes there.
    RunFor(4.2);
    EXPECT_TRUE(level->IsPassed());
    EXPECT_LT((butterfly->position() - Landing()).xy().Length(), 1.0f);
    ASSERT_EQ(MarksOnLevel("CorrectMark"), 1);
    EXPECT_EQ(world->Find("Level24/CorrectMark")->position(), butterfly->position());

    // Once it has landed, touches change nothing: no wrong mark, no second pass.
    ASSERT_TRUE(Tap("Level24/Butterfly"));
    Finger(PointerPhase::Down, Meadow);
    Finger(PointerPhase::Up, Meadow);
    RunFor(1.2);
    EXPECT_EQ(MarksOnLevel("WrongMark"), 2);
    EXPECT_EQ(MarksOnLevel("CorrectMark"), 1);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);
    EXPECT_EQ(Data::LevelIndex(), 25);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
}

// Which touches scare the butterfly: anything on the level, but not the play screen around it
// nor a panel over the level; a finger resting on the level keeps it away however long.
TEST_F(Level24Test, EveryTouchOnTheLevelCountsAndTheScreenAroundItDoesNot) {
    struct Case {
        const char* what;
        const char* on;  // an object of the screen, or nullptr for the meadow
        double pressFor;
        bool scares;
        bool thenScareItHome;  // a tap on the meadow after it, for the next case
    };
    const Case cases[] = {
        {"a tap on the flower", "Level24/Flower", 0.1, true, false},
        {"a tap on the meadow", nullptr, 0.1, true, false},
        {"a finger resting on the meadow for 4 s", nullptr, 4, true, false},
        {"a tap on the riddle's title", "Canvas/PlayView/TitleBar", 0.1, false, true},
        {"a tap on the level number", "Canvas/PlayView/LevelLabel", 0.1, false, true},
        // Last: the hints panel it opens stays over the level.
        {"a tap on the hint button", "Canvas/BottomBar/HintSlot/TooltipButton", 0.1, false, false},
        {"a tap on the hints panel over the level", "Canvas/TipsContainer/Panel", 0.1, false,
         false},
    };
    // The first touch starts the waits.
    Finger(PointerPhase::Down, Meadow);
    Finger(PointerPhase::Up, Meadow);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fourth wrong try brings the error popup, which holds the wait until it closes.
        if (world->Find("ErrorPopup/CloseButton")) {
            ASSERT_TRUE(Tap("ErrorPopup/CloseButton"));
        }
        ASSERT_TRUE(WaitForTheFlight());
        const auto at = c.on ? CentreOf(c.on) : Meadow;
        ASSERT_TRUE(at);
        const int before = MarksOnLevel("WrongMark");
        Finger(PointerPhase::Down, *at);
        RunFor(c.pressFor);
        EXPECT_EQ(flight->IsPlaying(), !c.scares);
        Finger(PointerPhase::Up, *at);
        EXPECT_EQ(MarksOnLevel("WrongMark") - before, c.scares ? 1 : 0);
        if (c.thenScareItHome) {
            Finger(PointerPhase::Down, Meadow);
            Finger(PointerPhase::Up, Meadow);
        }
    }
    EXPECT_FALSE(level->IsPassed());
}

// The obvious try, carrying the butterfly to the flower: it does not follow the finger but
// flinches and flees home, and the wrong mark shows on it once the finger lifts, where the
// player sees it (not under the finger that started the drag).
TEST_F(Level24Test, CarryingTheButterflyIsWrongAndTheMarkComesAfterTheDrag) {
    const auto start = CentreOf("Level24/Butterfly");
    const auto flower = CentreOf("Level24/Flower");
    ASSERT_TRUE(start && flower);
    Finger(PointerPhase::Down, *start);
    EXPECT_TRUE(flinch->IsPlaying());
    for (int i = 1; i <= 12; ++i)
        Finger(PointerPhase::Move, *start + (*flower - *start) * (i / 12.0f));
    EXPECT_LT(FromHome(), 40.0f);  // the flinch only: it never follows the finger
    EXPECT_EQ(MarksOnLevel("WrongMark"), 0);
    Finger(PointerPhase::Up, *flower);
    ASSERT_EQ(MarksOnLevel("WrongMark"), 1);
    EXPECT_EQ(ErrorsCounted(), 1);
    EXPECT_LT((world->Find("Level24/WrongMark")->position() - butterfly->position()).xy().Length(),
              40.0f);
    RunFor(1);
    EXPECT_LT(FromHome(), 1.0f);
    EXPECT_FALSE(flinch->IsPlaying());
    EXPECT_FALSE(level->IsPassed());
}

// The flower is a natural try too: tapped, or dragged up to the butterfly. It sways where it
// stands, the butterfly flinches, and the wrong mark shows on the flower, where the player's
// eyes are; a touch anywhere else is marked on the butterfly. One mark a touch either way.
TEST_F(Level24Test, ATouchOnTheFlowerIsMarkedOnTheFlower) {
    platform::GameObject* flower = world->Find("Level24/Flower");
    ASSERT_NE(flower, nullptr);
    const auto onFlower = [flower](float x, float y) {
        return flower->TransformPoint({x, y, 0}).xy();
    };
    const auto toButterfly = CentreOf("Level24/Butterfly");
    ASSERT_TRUE(toButterfly);
    const struct {
        const char* what;
        Vec2 from, to;
        platform::GameObject* markedOn;
    } cases[] = {
        {"the bloom dragged up to the butterfly", onFlower(5, 170), *toButterfly, flower},
        {"a tap on a leaf", onFlower(-120, -200), onFlower(-120, -200), flower},
        {"a tap on the meadow", Meadow, Meadow, butterfly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RunFor(1.5);  // the last mark gone, the butterfly home
        const int before = MarksOnLevel("WrongMark");
        Finger(PointerPhase::Down, c.from);
        EXPECT_TRUE(flinch->IsPlaying());
        EXPECT_TRUE(flower->GetComponent<platform::UiAnimation>()->IsPlaying());
        for (int i = 1; i <= 10; ++i)
            Finger(PointerPhase::Move, c.from + (c.to - c.from) * (i / 10.0f));
        Finger(PointerPhase::Up, c.to);
        ASSERT_EQ(MarksOnLevel("WrongMark") - before, 1);
        EXPECT_LT(
            (world->Find("Level24/WrongMark")->position() - c.markedOn->position()).xy().Length(),
            40.0f);
    }
    EXPECT_EQ(ErrorsCounted(), 3);
    EXPECT_FALSE(level->IsPassed());
}

}  // namespace
