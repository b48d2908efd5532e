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

// The open bloom stands clear above the correct mark on the flower's stem, even once the mark
// has grown to its full size: the player sees the flower they made bloom.
TEST_F(Level19Test, TheOpenBloomShowsAboveTheCorrectMark) {
    DragTheSunTo("Level19/Hills");
    RunFor(Level19::PassDelay + LevelBase::CorrectMarkSeconds - 0.05);
    const platform::GameObject* mark = world->Find("Level19/CorrectMark");
    ASSERT_NE(mark, nullptr);
    const platform::Rect covered = *BoundsOf(*mark);
    const auto* flower = level->flower->GetComponent<platform::RectTransform>();
    const platform::Rect picture = flower->WorldRect();
    // The bloom of the open picture: a disc of petals round its heart, about a third of the
    // way down the picture and as wide as the picture.
    const platform::Vec2 heart{picture.x + picture.width / 2,
                               picture.y + picture.height * (1 - 120.0f / 380)};
    const float petals = picture.width * 118 / 260;
    EXPECT_GE(heart.y, covered.y + covered.height) << "the heart of the flower is above the mark";
    EXPECT_GT(picture.y + picture.height, covered.y + covered.height + petals / 2)
        << "so is most of the bloom";
    EXPECT_TRUE(picture.Contains({mark->position().x, mark->position().y})) << "the mark is on it";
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
