#include "platform/touch/tap_sequence.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/touch/touch_fixture.hpp"

namespace touch_test {
namespace {

using platform::TapSequence;

class TapSequenceTest : public TouchFixture {
  protected:
    void SetUp() override {
        car = Box("Car", {540, 960}, {300, 200});
        taps = car->AddComponent<TapSequence>();
        taps->onCount.AddListener([this](int count) { counts.push_back(count); });
        Step();
    }

    GameObject* car = nullptr;
    TapSequence* taps = nullptr;
    std::vector<int> counts;
};

TEST_F(TapSequenceTest, ReportsEachRunOnceItHasEnded) {
    // Pauses between the taps (release to next press), and the runs they should make, with
    // the default window of 0.35 s.
    struct Case {
        const char* name;
        std::vector<double> pauses;
        std::vector<int> runs;
    };
    const Case cases[] = {
        {"one tap", {}, {1}},
        {"two taps within the window", {0.2}, {2}},
        {"three taps within the window", {0.2, 0.25}, {3}},
        {"two taps across the window", {0.5}, {1, 1}},
        {"a double tap, then a late single", {0.15, 0.6}, {2, 1}},
        {"a single, then a late triple", {0.45, 0.1, 0.1}, {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        counts.clear();
        Tap(0, {540, 960});
        for (double pause : c.pauses) {
            RunFor(pause);
            Tap(0, {560, 950});
        }
        // The last run is not over until the window has passed.
        RunFor(0.2);
        EXPECT_EQ(counts.size(), c.runs.size() - 1);
        RunFor(0.3);
        EXPECT_EQ(counts, c.runs);
        RunFor(1);
        EXPECT_EQ(counts, c.runs);
    }
}

TEST_F(TapSequenceTest, LongSlidingAndMissedPressesAreNoTaps) {
    // Held too long.
    Tap(0, {540, 960}, 0.6);
    // Slid away and back.
    Down(0, {540, 960});
    Step();
    Drag(0, {540, 960}, {640, 960}, 2);
    Drag(0, {640, 960}, {540, 960}, 2);
    Up(0, {540, 960});
    Step();
    // Beside the car.
    Tap(0, {900, 960});
    RunFor(1);
    EXPECT_TRUE(counts.empty());

    // A long press right after a tap does not extend the run: it ends on time.
    Tap(0, {540, 960});
    RunFor(0.1);
    Down(0, {540, 960});
    Step();
    RunFor(0.5);
    EXPECT_EQ(counts, std::vector<int>{1});
    Up(0, {540, 960});
    Step();
    RunFor(1);
    EXPECT_EQ(counts, std::vector<int>{1});
}

TEST_F(TapSequenceTest, TwoFingersTappingTogetherCountTwice) {
    std::vector<int> soFar;
    taps->onTap.AddListener([&](int n) { soFar.push_back(n); });
    Down(0, {500, 960});
    Down(1, {600, 960});
    Step();
    Up(0, {500, 960});
    Up(1, {600, 960});
    Step();
    EXPECT_EQ(soFar, (std::vector<int>{1, 2}));
    EXPECT_EQ(taps->RunCount(), 2);
    RunFor(0.5);
    EXPECT_EQ(counts, std::vector<int>{2});
    EXPECT_EQ(taps->RunCount(), 0);
}

}  // namespace
}  // namespace touch_test
