// Level 14 from its own template: the ball rolls into the hole when the phone is turned onto
// its left edge and tipped out of the upright plane; the right edge never does it. Dragging
// the ball into the hole is the wrong try.
#include "levels/level14.hpp"

#include <string>
#include <vector>

#include "core/game_manager.hpp"
#include "platform/ui/image.hpp"
#include "tests/support/play_scene_fixture.hpp"

namespace {

using platform::LogLevel;
using platform::Vec3;

class Level14Test : public PlaySceneFixture {
  protected:
    Level14* Open() {
        StartPlaying("en", 14);
        return world->FindObjectOfType<Level14>();
    }
    void Hold(Vec3 sample) {
        world->input().SetAcceleration(sample);
        Step();
    }
};

TEST_F(Level14Test, TheTurnTestNeedsTheLeftEdgeDownAndTheScreenTippedBack) {
    struct Case {
        Vec3 sample;
        bool turned;
        const char* why;
    };
    const Case cases[] = {
        {{-1, 0, 0}, false, "on its left edge, held exactly upright: in-screen 1.0"},
        {{-0.7f, 0, -0.7f}, true, "left edge down and tipped back"},
        {{-0.6f, 0, -0.8f}, false, "x is not below -0.6"},
        {{-0.61f, 0, -0.79f}, true, "x just below -0.6"},
        {{-0.9f, 0, -0.43f}, false, "in-screen exactly 0.9 is not below it"},
        {{-0.7f, 0, 0.7f}, true, "face away from the player counts the same"},
        {{0.7f, 0, -0.7f}, false, "the right edge down"},
        {{1, 0, 0}, false, "the right edge down, upright"},
        {{-0.65f, -0.5f, -0.57f}, true, "left edge down, still a little upright"},
    };
    Level14* level = Open();
    ASSERT_NE(level, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        world->input().SetAcceleration(c.sample);
        EXPECT_EQ(level->OnFlipDetect(), c.turned);
    }
}

TEST_F(Level14Test, DraggingTheBallIsWrongAndTippingThePhoneLeftSinksItOnce) {
    Level14* level = Open();
    ASSERT_NE(level, nullptr);
    const std::string before = level->target->sprite;
    Hold({0, -0.8f, -0.6f});

    // The ball dragged into the hole by hand glides back and is a wrong answer.
    const platform::Vec2 ball = *CentreOf("Level14/Ball");
    Drag(ball, ball - platform::Vec2{640, 0});
    RunFor(0.5);
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1);
    EXPECT_FALSE(level->IsPassed());

    // The right edge down, then the left edge held straight up: nothing.
    Hold({0.75f, 0, -0.6f});
    Hold({-1, 0, 0});
    EXPECT_FALSE(level->IsPassed());
    EXPECT_EQ(level->target->sprite, before);

    // Tipped onto the left edge the way a hand does it.
    for (float x : {-0.3f, -0.55f, -0.75f}) Hold({x, -0.3f, -0.6f});
    EXPECT_TRUE(level->IsPassed());
    EXPECT_EQ(level->target->sprite, level->sprite);
    ASSERT_NE(world->Find("Level14/CorrectMark"), nullptr);
    EXPECT_EQ(world->Find("Level14/CorrectMark")->position(),
              level->target->gameObject().position());

    Hold({0, -1, 0});
    Hold({-0.75f, 0, -0.6f});
    EXPECT_EQ(MarksOnLevel("CorrectMark"), 1);
    RunFor(1.2);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);
    EXPECT_EQ(Data::LevelIndex(), 15);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
}

}  // namespace
