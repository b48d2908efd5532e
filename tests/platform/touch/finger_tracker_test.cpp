#include "platform/touch/finger_tracker.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/engine/screen_info.hpp"
#include "tests/platform/touch/touch_fixture.hpp"

namespace touch_test {
namespace {

using platform::Finger;

class FingerTrackerTest : public TouchFixture {
  protected:
    // Records every notification as "down 3", "update 3", "up 3" (the pointer id).
    void Watch() {
        FingerTracker& tracker = Tracker();
        tracker.onFingerDown.AddListener(
            [this](const Finger& f) { events.push_back("down " + std::to_string(f.id)); });
        tracker.onFingerUpdate.AddListener(
            [this](const Finger& f) { events.push_back("update " + std::to_string(f.id)); });
        tracker.onFingerUp.AddListener(
            [this](const Finger& f) { events.push_back("up " + std::to_string(f.id)); });
    }
};

TEST_F(FingerTrackerTest, ThreeFingersAtOnceAreThreeFingers) {
    Watch();
    Down(4, {100, 100});
    Down(7, {500, 900});
    Down(9, {1000, 1800});
    Step();

    const auto& fingers = Tracker().Fingers();
    ASSERT_EQ(fingers.size(), 3u);
    EXPECT_EQ(Tracker().DownCount(), 3);
    std::set<std::uint64_t> serials;
    for (std::size_t i = 0; i < fingers.size(); ++i) {
        EXPECT_EQ(fingers[i].index, static_cast<int>(i));
        EXPECT_TRUE(fingers[i].justPressed);
        serials.insert(fingers[i].serial);
    }
    EXPECT_EQ(serials.size(), 3u);
    EXPECT_EQ(fingers[1].id, 7);
    EXPECT_EQ(fingers[1].worldPosition, Vec3(500, 900));
    EXPECT_EQ(events, (std::vector<std::string>{"down 4", "down 7", "down 9", "update 4",
                                                "update 7", "update 9"}));

    // The middle finger lifts; a new one takes the lowest free slot, the others move on.
    events.clear();
    Up(7, {520, 900});
    Move(9, {990, 1790});
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"update 4", "update 7", "update 9", "up 7"}));
    Down(2, {300, 300});
    Step();
    ASSERT_EQ(Tracker().Fingers().size(), 3u);
    const Finger& newcomer = Tracker().Fingers().back();
    EXPECT_EQ(newcomer.id, 2);
    EXPECT_EQ(newcomer.index, 1);
    EXPECT_EQ(serials.count(newcomer.serial), 0u);
    EXPECT_EQ(Tracker().Fingers()[1].screenPosition, Vec2(990, 1790));
    EXPECT_EQ(Tracker().Fingers()[1].ScreenDelta(), Vec2(0, 0));
}

TEST_F(FingerTrackerTest, MapsScreenPixelsToWorldUnits) {
    struct Case {
        const char* name;
        platform::ScreenInfo screen;
        Vec2 pixel;
        Vec3 world;
    };
    const Case cases[] = {
        {"reference size", {1080, 1920, 160, {0, 0, 1080, 1920}}, {540, 960}, {540, 960}},
        {"half size", {540, 960, 160, {0, 0, 540, 960}}, {270, 480}, {540, 960}},
        {"taller screen, centred", {1080, 2400, 160, {0, 0, 1080, 2400}}, {540, 240}, {540, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend.SetScreen(c.screen);
        Down(0, c.pixel);
        Step();
        ASSERT_EQ(Tracker().Fingers().size(), 1u);
        const Finger& finger = Tracker().Fingers()[0];
        EXPECT_NEAR(finger.worldPosition.x, c.world.x, 1e-3);
        EXPECT_NEAR(finger.worldPosition.y, c.world.y, 1e-3);
        EXPECT_EQ(finger.startScreenPosition, c.pixel);
        Up(0, c.pixel);
        Step(2);
    }
}

TEST_F(FingerTrackerTest, APressAndReleaseBetweenFramesIsNotLost) {
    Watch();
    Down(1, {200, 200});
    Move(1, {210, 205});
    Up(1, {212, 206});
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"down 1", "update 1", "up 1"}));
    ASSERT_EQ(Tracker().Fingers().size(), 1u);
    const Finger& finger = Tracker().Fingers()[0];
    EXPECT_TRUE(finger.released);
    EXPECT_TRUE(finger.tap);
    EXPECT_EQ(finger.tapCount, 1);
    EXPECT_EQ(finger.worldPosition, Vec3(212, 206));
    EXPECT_EQ(finger.age, 0.0f);
    Step();
    EXPECT_TRUE(Tracker().Fingers().empty());
}

TEST_F(FingerTrackerTest, CountsRunsOfTapsNearby) {
    // Each press: where, how long after the previous release, how long it is held, and
    // whether it slides away before release; then the tap count it should end with.
    struct Press {
        Vec2 at;
        double gapBefore;
        double held;
        bool slides;
        bool tap;
        int tapCount;
    };
    const Press presses[] = {
        {{300, 300}, 1.0, 0.1, false, true, 1},
        {{310, 300}, 0.2, 0.1, false, true, 2},
        {{300, 310}, 0.2, 0.05, false, true, 3},
        {{300, 300}, 0.6, 0.1, false, true, 1},   // too late: a new run
        {{700, 900}, 0.1, 0.1, false, true, 1},   // too far away: a new run
        {{700, 900}, 0.1, 0.5, false, false, 0},  // held too long: no tap
        {{700, 900}, 0.1, 0.1, true, false, 0},   // moved: no tap
    };
    int index = 0;
    for (const Press& p : presses) {
        SCOPED_TRACE("press " + std::to_string(index++));
        RunFor(p.gapBefore);
        Down(0, p.at);
        Step();
        if (p.slides) {
            Drag(0, p.at, p.at + Vec2{100, 0}, 3);
            Drag(0, p.at + Vec2{100, 0}, p.at, 3);
        }
        RunFor(p.held);
        Up(0, p.at);
        Step();
        ASSERT_EQ(Tracker().Fingers().size(), 1u);
        const Finger& finger = Tracker().Fingers()[0];
        EXPECT_EQ(finger.tap, p.tap);
        EXPECT_EQ(finger.tapCount, p.tapCount);
        EXPECT_EQ(finger.moved, p.slides);
    }
}

TEST_F(FingerTrackerTest, CancelsAndStrayEventsAreHandledCalmly) {
    Watch();
    // Moves and releases of fingers that are not down mean nothing.
    Move(5, {10, 10});
    Up(6, {10, 10});
    Step();
    EXPECT_TRUE(Tracker().Fingers().empty());
    EXPECT_TRUE(events.empty());

    // A cancel keeps the finger where it was (its event carries no position) and is no tap.
    Down(1, {400, 400});
    Step();
    Cancel(1);
    Step();
    ASSERT_EQ(Tracker().Fingers().size(), 1u);
    EXPECT_TRUE(Tracker().Fingers()[0].cancelled);
    EXPECT_FALSE(Tracker().Fingers()[0].tap);
    EXPECT_EQ(Tracker().Fingers()[0].worldPosition, Vec3(400, 400));

    // A second press on an id that is still down: its release was lost, so the old finger
    // is taken away and the new one starts.
    events.clear();
    Down(3, {100, 100});
    Step();
    Down(3, {900, 900});
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"down 3", "update 3", "down 3", "update 3",
                                                "update 3", "up 3"}));
    EXPECT_EQ(Tracker().DownCount(), 1);
    Step();
    ASSERT_EQ(Tracker().Fingers().size(), 1u);
    EXPECT_EQ(Tracker().Fingers()[0].startWorldPosition, Vec3(900, 900));
}

TEST_F(FingerTrackerTest, AsksTheUiHookOncePerPress) {
    int asked = 0;
    Down(0, {100, 100});
    Step();
    EXPECT_FALSE(Tracker().Fingers()[0].startedOverUi);  // no hook: never over the UI

    Tracker().SetOverUiQuery([&](Vec2 point) {
        ++asked;
        return point.y > 1700;  // a header bar
    });
    Down(1, {500, 1800});
    Down(2, {500, 1000});
    Step();
    Move(1, {500, 1000});
    Move(2, {500, 1800});
    Step(3);
    EXPECT_EQ(asked, 2);
    const auto& fingers = Tracker().Fingers();
    ASSERT_EQ(fingers.size(), 3u);
    EXPECT_FALSE(fingers[0].startedOverUi);
    EXPECT_TRUE(fingers[1].startedOverUi);
    EXPECT_FALSE(fingers[2].startedOverUi);
}

}  // namespace
}  // namespace touch_test
