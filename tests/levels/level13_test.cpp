// Level 13 from its own template: the bottle empties when the phone is turned upside down and
// tipped out of the upright plane; held straight on its head it stays full. Tapping the
// bottle is the wrong try.
#include "levels/level13.hpp"

#include <string>
#include <vector>

#include "core/game_manager.hpp"
#include "platform/ui/image.hpp"
#include "tests/support/play_scene_fixture.hpp"

namespace {

using platform::LogLevel;
using platform::Vec3;

const char* const kFull = "Images/level13_bottle_full.svg";
const char* const kEmpty = "Images/level13_bottle_empty.svg";

class Level13Test : public PlaySceneFixture {
  protected:
    Level13* Open() {
        StartPlaying("en", 13);
        return world->FindObjectOfType<Level13>();
    }
    void Hold(Vec3 sample) {
        world->input().SetAcceleration(sample);
        Step();
    }
};

TEST_F(Level13Test, TheTurnTestNeedsTheTopDownAndTheScreenTippedBack) {
    struct Case {
        Vec3 sample;
        bool turned;
        const char* why;
    };
    const Case cases[] = {
        {{0, 1, 0}, false, "upside down, held exactly upright: in-screen 1.0"},
        {{0, 0.7f, -0.6f}, true, "upside down and tipped back"},
        {{0, 0.5f, -0.86f}, false, "y is not above 0.5"},
        {{0, 0.51f, -0.86f}, true, "y just above 0.5"},
        {{0, 0.9f, -0.43f}, false, "in-screen exactly 0.9 is not below it"},
        {{0, 0.7f, 0.7f}, true, "face away from the player counts the same"},
        {{0, -0.7f, -0.7f}, false, "the right way up, tipped back"},
        {{0, 0, -1}, false, "lying face up"},
        {{0.6f, 0.6f, -0.5f}, true, "upside down and a little sideways"},
    };
    Level13* level = Open();
    ASSERT_NE(level, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        world->input().SetAcceleration(c.sample);
        EXPECT_EQ(level->OnFlipDetect(), c.turned);
    }
}

TEST_F(Level13Test, TappingTheBottleIsWrongAndTurningThePhoneOverPoursItOutOnce) {
    Level13* level = Open();
    ASSERT_NE(level, nullptr);
    Hold({0, -0.8f, -0.6f});  // held in the hand, the right way up
    ASSERT_TRUE(Tap("Level13/Bottle"));
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1);
    EXPECT_EQ(level->bottle->sprite, kFull);

    Hold({0, 1, 0});  // on its head, straight up: not yet
    EXPECT_FALSE(level->IsPassed());
    EXPECT_EQ(level->bottle->sprite, kFull);

    // Turned over the way a hand does it, through the tipped positions.
    for (float y : {-0.4f, 0.0f, 0.4f, 0.75f}) Hold({0, y, -0.6f});
    EXPECT_TRUE(level->IsPassed());
    EXPECT_TRUE(level->isShaked);
    EXPECT_EQ(level->bottle->sprite, kEmpty);
    ASSERT_NE(world->Find("Level13/CorrectMark"), nullptr);
    EXPECT_EQ(world->Find("Level13/CorrectMark")->position(),
              level->bottle->gameObject().position());

    // Held there and turned again: nothing more.
    for (int i = 0; i < 3; ++i) Hold({0, 0.75f, -0.6f});
    Hold({0, -1, 0});
    Hold({0, 0.75f, -0.6f});
    EXPECT_EQ(MarksOnLevel("CorrectMark"), 1);
    RunFor(1.2);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);
    EXPECT_EQ(Data::LevelIndex(), 14);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
}

TEST_F(Level13Test, WithoutABottleTheTurnLogsAndPassesNothing) {
    Level13* level = Open();
    ASSERT_NE(level, nullptr);
    level->bottle = nullptr;
    Hold({0, 0.7f, -0.7f});
    EXPECT_FALSE(level->IsPassed());
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
}

}  // namespace
