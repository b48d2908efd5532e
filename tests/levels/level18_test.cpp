// Level 18 from its own template: put the elephant in the car. The car is shut; a double tap
// opens it and lets the elephant be dropped in, where it shrinks, and the car closes over it.
#include "levels/level18.hpp"

#include <string>
#include <vector>

#include "platform/touch/drop_query.hpp"
#include "platform/touch/tap_sequence.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/view.hpp"
#include "tests/support/play_scene_fixture.hpp"

namespace {

using platform::LogLevel;
using platform::Vec3;

class Level18Test : public PlaySceneFixture {
  protected:
    void SetUp() override {
        StartPlaying("en", 18);
        level = LevelOnScreen<Level18>();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(level->target && level->car && level->tapSequence);
        dropQuery = level->target->GetComponent<platform::DropQuery>();
        ASSERT_NE(dropQuery, nullptr);
        dropQuery->onDropped.AddListener([this](platform::GameObject*) { ++drops; });
        home = level->target->position();
    }
    // `count` quick taps on the car, then long enough for the run to end.
    void TapTheCar(int count) {
        for (int i = 0; i < count; ++i) ASSERT_TRUE(Tap("Level18/Car"));
        RunFor(level->tapSequence->tapWindow + 0.1);
    }
    void DragTheElephantIntoTheCar() {
        Drag(*CentreOf("Level18/Elephant"), *CentreOf("Level18/Car"));
    }
    bool CarIsOpen() const { return level->car->sprite == level->oepn; }

    Level18* level = nullptr;
    platform::DropQuery* dropQuery = nullptr;
    int drops = 0;
    Vec3 home;
};

// Only a run of exactly two taps opens the car; every finished run is logged with its count.
TEST_F(Level18Test, OnlyADoubleTapOpensTheCar) {
    struct Case {
        int taps;
        bool opens;
    };
    for (const Case c : {Case{1, false}, Case{3, false}, Case{4, false}, Case{2, true}}) {
        SCOPED_TRACE(c.taps);
        log.Clear();
        TapTheCar(c.taps);
        EXPECT_EQ(log.Texts(LogLevel::Info),
                  std::vector<std::string>{"已经点击： " + std::to_string(c.taps)});
        EXPECT_EQ(CarIsOpen(), c.opens);
        EXPECT_EQ(dropQuery->enabled(), c.opens);
    }
    EXPECT_EQ(level->car->sprite, "Images/level18_car_open.svg");
}

// A single tap is "almost": the door opens a crack at once and shuts again, and the car stays
// shut for the elephant. In a double tap the crack gives way to the open door for good.
TEST_F(Level18Test, ATapOpensTheDoorACrackAndShutsItAgain) {
    const std::string ajar = "Images/level18_car_ajar.svg";
    log.Clear();
    ASSERT_TRUE(Tap("Level18/Car"));
    RunFor(0.1);
    EXPECT_EQ(level->car->sprite, ajar);
    RunFor(1.0);
    EXPECT_EQ(level->car->sprite, level->close);
    EXPECT_FALSE(dropQuery->enabled());
    EXPECT_EQ(log.Texts(LogLevel::Info), std::vector<std::string>{"已经点击： 1"});

    ASSERT_TRUE(Tap("Level18/Car"));
    ASSERT_TRUE(Tap("Level18/Car"));
    EXPECT_EQ(level->car->sprite, ajar);
    RunFor(1.0);
    EXPECT_TRUE(CarIsOpen());
    // Taps on the open car leave it open.
    TapTheCar(1);
    RunFor(1.0);
    EXPECT_TRUE(CarIsOpen());
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
}

// A run that is not a double tap says "not quite" in words: a bubble over the car says the
// door shut again, for a moment, with no wrong answer counted (a knock is a fair try). The
// double tap that opens the car ends that: later knocks on the open car say nothing.
TEST_F(Level18Test, AKnockThatIsNotADoubleTapSaysTheDoorShutAgain) {
    const auto bubbleShows = [this] {
        const platform::GameObject* bubble = level->gameObject().Find("KnockBubble");
        return bubble && bubble->activeInHierarchy();
    };
    EXPECT_FALSE(bubbleShows());
    for (const int taps : {1, 3}) {
        SCOPED_TRACE(taps);
        TapTheCar(taps);
        RunFor(0.5);  // the run ends after the tap window
        EXPECT_TRUE(bubbleShows());
        EXPECT_EQ(ErrorsCounted(), 0);
        RunFor(2.0);
        EXPECT_FALSE(bubbleShows()) << "it goes by itself";
    }
    TapTheCar(2);
    RunFor(0.5);
    EXPECT_TRUE(CarIsOpen());
    EXPECT_FALSE(bubbleShows());
    TapTheCar(1);
    RunFor(0.5);
    EXPECT_FALSE(bubbleShows()) << "the door is open now";
}

// The obvious try, the elephant dragged onto the shut car: the drop query is off, so no drop
// is reported; the elephant glides home with a wrong mark. Opened, the car takes it.
TEST_F(Level18Test, BeforeTheCarOpensADropOnItIsNotReportedAndIsWrong) {
    TapTheCar(1);
    DragTheElephantIntoTheCar();
    EXPECT_EQ(drops, 0);
    RunFor(1.0);
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1);
    EXPECT_EQ(ErrorsCounted(), 1);
    EXPECT_NEAR((level->target->position() - home).Length(), 0, 5);
    EXPECT_FALSE(level->IsPassed());

    TapTheCar(2);
    DragTheElephantIntoTheCar();
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(level->target->position(), world->Find("Level18/Car/Anchor")->position());
}

// The correct mark waits for the shrink to end: then the car is drawn over the shrunken
// elephant, shut, and the mark shows at the elephant.
TEST_F(Level18Test, TheCorrectMarkFollowsTheEndOfTheShrinkNotTheDrop) {
    TapTheCar(2);
    DragTheElephantIntoTheCar();
    EXPECT_EQ(MarksOnLevel("CorrectMark"), 0);
    EXPECT_FALSE(level->IsPassed());

    RunFor(Level18::ShrinkSeconds - 0.05);
    const float midway = level->target->localScale().x;
    EXPECT_LT(midway, 1.0f);
    EXPECT_GT(midway, Level18::ShrunkScale);
    EXPECT_EQ(MarksOnLevel("CorrectMark"), 0);
    EXPECT_TRUE(CarIsOpen());

    RunFor(0.1);
    EXPECT_TRUE(level->IsPassed());
    EXPECT_EQ(level->target->localScale(),
              Vec3(Level18::ShrunkScale, Level18::ShrunkScale, Level18::ShrunkScale));
    EXPECT_EQ(level->car->sprite, level->close);
    EXPECT_GT(level->car->gameObject().SiblingIndex(), level->target->SiblingIndex());
    ASSERT_EQ(MarksOnLevel("CorrectMark"), 1);
    EXPECT_EQ(world->Find("Level18/CorrectMark")->position(), level->target->position());

    RunFor(1.2);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);
    EXPECT_EQ(Data::LevelIndex(), 19);
    EXPECT_EQ(MarksOnLevel("WrongMark"), 0);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
}

// A level left while the elephant is still shrinking neither closes the car nor passes.
TEST_F(Level18Test, LeavingDuringTheShrinkPassesNothing) {
    TapTheCar(2);
    DragTheElephantIntoTheCar();
    world->Destroy(&level->gameObject());
    RunFor(0.5);
    EXPECT_EQ(Data::LevelIndex(), 18);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
}

}  // namespace
