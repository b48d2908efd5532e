// Level 19 from its own template: make the flower bloom. It opens only at night: the sun
// dragged down behind the hills brings the moon out at once, and a second later the flower
// opens and the level passes there. Tapping or watering the flower is wrong.
#include "levels/level19.hpp"

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/view.hpp"
#include "tests/support/play_scene_fixture.hpp"

namespace {

using platform::LogLevel;

class Level19Test : public PlaySceneFixture {
  protected:
    void SetUp() override {
        StartPlaying("en", 19);
        level = LevelOnScreen<Level19>();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(level->target && level->flower && level->moon);
        flowerImage = level->flower->GetComponent<platform::Image>();
        ASSERT_NE(flowerImage, nullptr);
        closed = flowerImage->sprite;
    }
    platform::GameObject& Sun() const { return level->target->gameObject(); }
    void DragTheSunTo(const char* name) { Drag(*CentreOf("Level19/Sky/Sun"), *CentreOf(name)); }

    Level19* level = nullptr;
    platform::Image* flowerImage = nullptr;
    std::string closed;
};

// The sun set behind the hills sits on their anchor and the moon is out in the same frame;
// the flower opens, and the level passes at it, only a second later.
TEST_F(Level19Test, TheMoonShowsAtOnceAndTheFlowerOpensASecondLater) {
    EXPECT_FALSE(level->moon->activeSelf());
    DragTheSunTo("Level19/Hills");
    EXPECT_EQ(Sun().position(), world->Find("Level19/Hills/Anchor")->position());
    EXPECT_TRUE(level->moon->activeInHierarchy());
    EXPECT_EQ(flowerImage->sprite, closed);
    EXPECT_FALSE(level->IsPassed());

    RunFor(Level19::PassDelay - 0.05);
    EXPECT_EQ(flowerImage->sprite, closed);
    EXPECT_EQ(MarksOnLevel("CorrectMark"), 0);

    RunFor(0.1);
    EXPECT_EQ(flowerImage->sprite, level->open);
    EXPECT_EQ(flowerImage->sprite, "Images/level19_flower_open.svg");
    EXPECT_TRUE(level->IsPassed());
    ASSERT_EQ(MarksOnLevel("CorrectMark"), 1);
    EXPECT_EQ(world->Find("Level19/CorrectMark")->position(), level->flower->position());
    RunFor(1.2);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);
    EXPECT_EQ(Data::LevelIndex(), 20);
    EXPECT_EQ(MarksOnLevel("WrongMark"), 0);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
}

// Another drop on the hills runs the reveal again; only the first pass has an effect.
TEST_F(Level19Test, ADropAgainRevealsAgainButPassesOnce) {
    DragTheSunTo("Level19/Hills");
    RunFor(0.5);
    level->isOccupied(world->Find("Level19/Hills"));
    RunFor(Level19::PassDelay + 1.0);
    EXPECT_EQ(MarksOnLevel("CorrectMark"), 1);
    EXPECT_EQ(Data::LevelIndex(), 20);
}

// The obvious tries by day: each is a wrong mark, the moon stays out of sight and the flower
// stays shut.
TEST_F(Level19Test, TappingOrWateringTheFlowerOrSunningItIsWrong) {
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"the flower tapped", [&] { ASSERT_TRUE(Tap("Level19/Flower")); }},
        {"the watering can over the flower",
         [&] { Drag(*CentreOf("Level19/WateringCan"), *CentreOf("Level19/Flower")); }},
        {"the sun brought close to the flower", [&] { DragTheSunTo("Level19/Flower"); }},
    };
    int wrong = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        RunFor(1.5);
        EXPECT_EQ(MarksOnLevel("WrongMark"), ++wrong);
        EXPECT_FALSE(level->moon->activeSelf());
        EXPECT_EQ(flowerImage->sprite, closed);
        EXPECT_FALSE(level->IsPassed());
    }
    EXPECT_EQ(ErrorsCounted(), wrong);
}

}  // namespace
