// The turn-over riddles from their own templates: a phone turned over but held dead upright
// does not pass, and the player sees why: a bubble asks to tip it back and the water or the
// ball leans towards the way out. Tipped back, the level passes and the nudge rests.
#include "levels/tip_back_nudge.hpp"

#include <string>

#include "levels/level_base.hpp"
#include "platform/engine/game_object.hpp"
#include "tests/support/play_scene_fixture.hpp"

namespace {

using platform::Vec3;

struct TurnOver {
    int number;
    const char* mover;
    Vec3 upright;  // turned all the way, perfectly vertical: too upright to count
    Vec3 halfway;  // turned only a little: no nudge yet
    Vec3 tipped;   // turned and tipped back: the answer
    Vec3 leansTo;  // the direction the mover starts to move (screen x, y)
};

class TipBackNudgeTest : public PlaySceneFixture, public testing::WithParamInterface<TurnOver> {
  protected:
    void Hold(Vec3 sample, double seconds) {
        world->input().SetAcceleration(sample);
        RunFor(seconds);
    }
    std::string Path(const char* child) const {
        return "Level" + std::to_string(GetParam().number) + "/" + child;
    }
    bool BubbleShown() const {
        const platform::GameObject* bubble = world->Find(Path("TipBack"));
        return bubble && bubble->activeInHierarchy();
    }
};

TEST_P(TipBackNudgeTest, HeldUprightTheBubbleShowsAndTheMoverLeansThenTippedBackItPasses) {
    const TurnOver& c = GetParam();
    StartPlaying("en", c.number);
    const LevelBase* level = world->FindObjectOfType<LevelBase>();
    ASSERT_NE(level, nullptr);
    platform::GameObject* mover = world->Find(Path(c.mover));
    ASSERT_NE(mover, nullptr);
    Hold({0, -1, 0}, 0.5);
    const Vec3 rest = mover->position();
    EXPECT_FALSE(BubbleShown()) << "the right way up";

    Hold(c.halfway, 0.5);
    EXPECT_FALSE(BubbleShown()) << "not yet past halfway";
    EXPECT_EQ(mover->position(), rest);

    Hold(c.upright, 0.6);
    EXPECT_TRUE(BubbleShown());
    EXPECT_FALSE(level->IsPassed()) << "the nudge decides nothing";
    const Vec3 moved = mover->position() - rest;
    EXPECT_GT(moved.x * c.leansTo.x + moved.y * c.leansTo.y, 10.0f) << "towards the way out";

    Hold({0, -1, 0}, 0.6);
    EXPECT_FALSE(BubbleShown()) << "turned back";
    EXPECT_NEAR(mover->position().x, rest.x, 0.5f);
    EXPECT_NEAR(mover->position().y, rest.y, 0.5f);

    Hold(c.upright, 0.3);
    Hold(c.tipped, 0.1);
    EXPECT_TRUE(level->IsPassed());
    EXPECT_FALSE(BubbleShown()) << "passed: no more nudging";
}

INSTANTIATE_TEST_SUITE_P(
    TurnOverRiddles, TipBackNudgeTest,
    testing::Values(
        TurnOver{13, "Bottle", {0, 1, 0}, {0, 0.3f, -0.95f}, {0, 0.7f, -0.6f}, {0, 1, 0}},
        TurnOver{14, "Ball", {-1, 0, 0}, {-0.3f, -0.2f, -0.9f}, {-0.75f, 0, -0.6f}, {-1, 0, 0}}),
    [](const testing::TestParamInfo<TurnOver>& info) {
        return "Level" + std::to_string(info.param.number);
    });

// A phone lying tipped back but sloped only gently to the left (a tray, say) is not turned
// enough to pass; the ball still rolls downhill, further the steeper the slope, and a bubble
// asks for more. Steep enough, the level passes and the ball is seen only in the hole.
class SteeperNudgeTest : public PlaySceneFixture {
  protected:
    void Hold(Vec3 sample, double seconds) {
        world->input().SetAcceleration(sample);
        RunFor(seconds);
    }
    bool Shown(const char* path) const {
        const platform::GameObject* object = world->Find(path);
        return object && object->activeInHierarchy();
    }
};

TEST_F(SteeperNudgeTest, AGentleLeftSlopeRollsTheBallAndAsksForMore) {
    StartPlaying("en", 14);
    const LevelBase* level = world->FindObjectOfType<LevelBase>();
    ASSERT_NE(level, nullptr);
    platform::GameObject* ball = world->Find("Level14/Ball");
    ASSERT_NE(ball, nullptr);
    Hold({0, -0.6f, -0.8f}, 0.5);
    const float rest = ball->position().x;
    EXPECT_FALSE(Shown("Level14/Steeper"));

    Hold({0.45f, 0, -0.89f}, 0.6);
    EXPECT_FALSE(Shown("Level14/Steeper")) << "sloped the wrong way";
    EXPECT_EQ(ball->position().x, rest);

    Hold({-0.4f, 0, -0.92f}, 0.8);
    EXPECT_TRUE(Shown("Level14/Steeper"));
    EXPECT_FALSE(Shown("Level14/TipBack")) << "lying back already";
    EXPECT_FALSE(level->IsPassed());
    const float gentle = rest - ball->position().x;
    EXPECT_GT(gentle, 10.0f) << "rolls towards the hole";

    Hold({-0.55f, 0, -0.83f}, 0.8);
    EXPECT_TRUE(Shown("Level14/Steeper"));
    EXPECT_FALSE(level->IsPassed());
    EXPECT_GT(rest - ball->position().x, gentle + 5.0f) << "steeper, further";

    Hold({-0.65f, 0, -0.76f}, 0.2);
    EXPECT_TRUE(level->IsPassed());
    EXPECT_FALSE(Shown("Level14/Steeper"));
    EXPECT_FALSE(Shown("Level14/Ball")) << "the hole's picture holds the ball now";
}

}  // namespace
