/*
 * Checks what a frame of the world does with time, drawing and input: it advances scaled and real
 * time, presents the draw list when it has changed, and shows queued input to one frame's updates.
 * A component that draws a box supplies the draw commands, and the fixture's backend counts the
 * presents. A separate test, without a world, covers the bounds and repeatability of random
 * numbers.
 */
#include <set>

#include "platform/engine/draw_list.hpp"
#include "platform/engine/random.hpp"
#include "tests/support/world_fixture.hpp"

using platform::Component;
using platform::DrawList;

namespace {

class Box : public Component {
    PLATFORM_COMPONENT(Box, Component)
  public:
    // Goes into the draw command, so changing it is enough to make the next frame's list differ.
    float width = 100;
    void Draw(DrawList& list) override {
        platform::DrawCommand command;
        command.transform = gameObject().LocalToWorld();
        command.width = width;
        command.height = 50;
        list.commands.push_back(command);
    }
};

using WorldFrameTest = WorldFixture;

TEST_F(WorldFrameTest, ScaledTimeStopsAtScaleZeroWhileRealTimeGoesOn) {
    world->SetTimeScale(0);
    Step(3, 0.1);
    EXPECT_EQ(world->time().frameCount, 3);
    EXPECT_FLOAT_EQ(world->time().deltaTime, 0);
    EXPECT_NEAR(world->time().unscaledTime, 0.3, 1e-9);
    EXPECT_DOUBLE_EQ(world->time().time, 0);

    world->SetTimeScale(0.5f);
    Step(1, 0.1);
    EXPECT_FLOAT_EQ(world->time().deltaTime, 0.05f);
    // A long pause (a hidden tab) does not become one huge scaled step.
    world->SetTimeScale(1);
    Step(1, 5.0);
    // The scaled step is capped at a third of a second, while the unscaled one keeps the full 5
    // seconds.
    EXPECT_FLOAT_EQ(world->time().deltaTime, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(world->time().unscaledDeltaTime, 5.0f);
}

TEST_F(WorldFrameTest, PresentsOnlyWhenWhatIsDrawnChanges) {
    auto* box = world->CreateObject("box")->AddComponent<Box>();
    Step(3);
    // Three frames draw the same box, so only the first of them is presented.
    EXPECT_EQ(backend.presentCount(), 1);
    ASSERT_EQ(backend.lastPresented().commands.size(), 1u);
    box->width = 120;
    Step(2);
    EXPECT_EQ(backend.presentCount(), 2);
    EXPECT_FLOAT_EQ(backend.lastPresented().commands[0].width, 120);
    box->gameObject().SetActive(false);
    Step();
    EXPECT_EQ(backend.presentCount(), 3);
    // An empty list counts as a change and is presented, or the box would stay on screen.
    EXPECT_TRUE(backend.lastPresented().commands.empty());
}

TEST_F(WorldFrameTest, InputQueuedBetweenFramesIsSeenByExactlyOneFrame) {
    class Reader : public Component {
        PLATFORM_COMPONENT(Reader, Component)
      public:
        std::vector<int> seen;
        int keyFrames = 0;
        void Update() override {
            seen.push_back(static_cast<int>(world().input().PointerEvents().size()));
            if (world().input().KeyPressedThisFrame("KeyT")) ++keyFrames;
        }
    };
    auto* reader = world->CreateObject("reader")->AddComponent<Reader>();
    world->input().PushPointer({1, platform::PointerPhase::Down, {10, 10}});
    world->input().PushPointer({1, platform::PointerPhase::Up, {10, 10}});
    world->input().PushKeyDown("KeyT");
    Step(2);
    // Both pointer events reach the first frame together, and the second frame finds none left.
    EXPECT_EQ(reader->seen, (std::vector<int>{2, 0}));
    EXPECT_EQ(reader->keyFrames, 1);
    // No key-up was pushed, so the key stays held although its press counted in one frame only.
    EXPECT_TRUE(world->input().KeyHeld("KeyT"));
}

TEST(RandomTest, IntegerRangesFollowTheExclusiveUpperBound) {
    struct Case {
        int min, max;
        std::set<int> expected;
    };
    const Case cases[] = {
        {1, 3, {1, 2}},
        {0, 2, {0, 1}},
        {0, -2, {0, -1}},  // reversed bounds: (max, min]
        {5, 5, {5}},
    };
    platform::Random random(42);
    for (const Case& c : cases) {
        std::set<int> seen;
        // With at most two possible values, 400 draws are enough to meet each one, and the fixed
        // seed makes each run draw the same numbers.
        for (int i = 0; i < 400; ++i) seen.insert(random.Range(c.min, c.max));
        EXPECT_EQ(seen, c.expected) << c.min << ".." << c.max;
    }
    for (int i = 0; i < 400; ++i) {
        // Unlike the integer range, the float range is allowed to return its upper bound.
        const float f = random.Range(-1.5f, 1.5f);
        EXPECT_GE(f, -1.5f);
        EXPECT_LE(f, 1.5f);
    }
    platform::Random a(7), b(7);
    // Two generators with the same seed must give the same sequence.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

}  // namespace
