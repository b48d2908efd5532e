/*
 * Checks how SightEvents turns the visibility reports queued on the world's input into left and
 * returned events. Reports are pushed between frames and the next frame acts on them, while the
 * fixture's listeners note what fired. Whether the game is in sight carries over from one report
 * to the next, so the result depends on earlier reports too.
 */
#include "platform/engine/sight_events.hpp"

#include <string>
#include <vector>

#include "tests/support/world_fixture.hpp"

using platform::SightEvents;

namespace {

class SightEventsTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        sight = world->CreateObject("Watcher")->AddComponent<SightEvents>();
        sight->onLeft.AddListener([this] { heard.push_back("left"); });
        sight->onReturned.AddListener([this] { heard.push_back("returned"); });
        // Runs one frame ahead of any report, so the watcher has already started when the first
        // case begins.
        Step(1);
    }

    // Pushes the reports in order, then runs one frame, as a backend does around a pause.
    void Report(std::vector<bool> reports) {
        for (bool visible : reports) world->input().PushSight(visible);
        Step(1);
    }

    SightEvents* sight = nullptr;
    std::vector<std::string> heard;
};

TEST_F(SightEventsTest, ReportsLeavingAndComingBackOnceEach) {
    // Reports before one frame (true: in sight again), and what that frame should fire.
    struct Case {
        const char* name;
        std::vector<bool> reports;
        std::vector<std::string> fired;
    };
    // The cases share one watcher, and each starts from the state the last one left, so their
    // order matters. Away, back, away in one frame fires left and returned once and still ends out
    // of sight, which is why the row after it fires returned alone.
    const Case cases[] = {
        {"away and back between two frames", {false, true}, {"left", "returned"}},
        {"away, and no frame until back", {false}, {"left"}},
        {"a second report of being away", {false}, {}},
        {"back after frames out of sight", {true}, {"returned"}},
        {"in sight already: no return", {true}, {}},
        {"twice away and back in one pause", {false, true, false, true}, {"left", "returned"}},
        {"back, then away again before the frame", {false, true, false}, {"left", "returned"}},
        {"back from there", {true}, {"returned"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        Report(c.reports);
        EXPECT_EQ(heard, c.fired);
        // Each change fires in one frame only.
        heard.clear();
        Step(2);
        EXPECT_TRUE(heard.empty());
    }
}

TEST_F(SightEventsTest, InputKnowsWhetherTheGameIsInSight) {
    EXPECT_TRUE(world->input().InSight());
    Report({false});
    EXPECT_FALSE(world->input().InSight());
    Report({true});
    EXPECT_TRUE(world->input().InSight());
}

TEST_F(SightEventsTest, ADisabledWatcherHearsNothingAndMissesWhatWentBy) {
    sight->SetEnabled(false);
    Report({false, true});
    sight->SetEnabled(true);
    Step(1);
    // The reports went by in a frame when the watcher was disabled, and enabling it does not
    // replay them.
    EXPECT_TRUE(heard.empty());
    Report({false, true});
    EXPECT_EQ(heard, (std::vector<std::string>{"left", "returned"}));
}

TEST_F(SightEventsTest, AWatcherCreatedAfterTheReturnHearsNothingOfIt) {
    Report({false});
    // The next frame takes in this return before the second watcher exists, so it must not be
    // reported to that watcher later.
    world->input().PushSight(true);
    Step(1);
    std::vector<std::string> late;
    auto* second = world->CreateObject("Late")->AddComponent<SightEvents>();
    second->onReturned.AddListener([&late] { late.push_back("returned"); });
    Step(2);
    EXPECT_TRUE(late.empty());
}

}  // namespace
