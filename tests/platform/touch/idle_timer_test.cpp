#include "platform/touch/idle_timer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/platform/touch/touch_fixture.hpp"

namespace touch_test {
namespace {

using platform::IdleTimer;
using platform::LogLevel;

// A finger's press and release, in seconds from the start.
struct Press {
    int id;
    double down;
    double up;
};

class IdleTimerTest : public TouchFixture {
  protected:
    IdleTimer* AddTimer(GameObject* object, float seconds) {
        auto* timer = object->AddComponent<IdleTimer>();
        timer->idleTime = seconds;
        timer->onIdle.AddListener([this] { events.push_back("idle at " + Now()); });
        timer->onTouched.AddListener([this] { events.push_back("touched at " + Now()); });
        return timer;
    }
    // Seconds since the test started, to a tenth.
    std::string Now() const {
        const double t = std::round((world->time().unscaledTime - start) * 10) / 10;
        std::string text = std::to_string(t);
        return text.substr(0, text.find('.') + 2);
    }
    // Steps the world for `seconds` from `start`, pressing and lifting the fingers on time.
    void PlayFor(const std::vector<Press>& presses, double seconds) {
        while (world->time().unscaledTime - start < seconds) {
            const double t = world->time().unscaledTime - start;
            for (const Press& p : presses) {
                if (std::fabs(t - p.down) < 0.008) Down(p.id, {500, 500 + 100.0f * p.id});
                if (std::fabs(t - p.up) < 0.008) Up(p.id, {500, 500 + 100.0f * p.id});
            }
            Step();
        }
    }
    double start = 0;
};

TEST_F(IdleTimerTest, RaisesIdleOnceAfterEachQuietSpellCountedFromTheLastRelease) {
    struct Case {
        const char* name;
        std::vector<Press> presses;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"nobody touches", {}, {"idle at 2.0"}},
        {"a tap just before the end starts the wait again",
         {{0, 1.8, 1.9}},
         {"touched at 1.8", "idle at 3.9"}},
        {"a finger resting on the screen is no quiet",
         {{0, 0.5, 4.0}},
         {"touched at 0.5", "idle at 6.0"}},
        {"two fingers: the wait starts when the last one lifts",
         {{0, 0.5, 1.0}, {1, 0.8, 2.5}},
         {"touched at 0.5", "touched at 0.8", "idle at 4.5"}},
        {"after the idle, the next touch and quiet give another",
         {{0, 3.0, 3.1}},
         {"idle at 2.0", "touched at 3.0", "idle at 5.1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        GameObject* meadow = world->CreateObject("Meadow");
        start = world->time().unscaledTime;
        AddTimer(meadow, 2);
        PlayFor(c.presses, 7);
        EXPECT_EQ(events, c.events);
        world->Destroy(meadow);
        Step();
    }
}

// Told to wait for a first touch, it counts nothing before one: a player who only looks is
// not taken as one who keeps still; from the first release on it counts as usual.
TEST_F(IdleTimerTest, AfterFirstTouchCountsFromTheEndOfTheFirstTouch) {
    struct Case {
        const char* name;
        std::vector<Press> presses;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"nobody touches: no idle at all", {}, {}},
        {"a late first tap: counted from its release",
         {{0, 3.0, 3.2}},
         {"touched at 3.0", "idle at 5.2"}},
        {"a finger resting from the start", {{0, 0.1, 1.5}}, {"touched at 0.1", "idle at 3.5"}},
        {"a second tap starts the wait again",
         {{0, 0.5, 0.6}, {1, 2.0, 2.1}},
         {"touched at 0.5", "touched at 2.0", "idle at 4.1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        GameObject* meadow = world->CreateObject("Meadow");
        start = world->time().unscaledTime;
        IdleTimer* timer = AddTimer(meadow, 2);
        timer->afterFirstTouch = true;
        timer->SetEnabled(false);
        timer->SetEnabled(true);
        PlayFor(c.presses, 7);
        EXPECT_EQ(events, c.events);
        if (c.presses.empty()) {
            EXPECT_EQ(timer->QuietFor(), 0);
        }
        world->Destroy(meadow);
        Step();
    }
}

TEST_F(IdleTimerTest, CountsOnlyTheFingersItIsToldTo) {
    GameObject* meadow = Box("Meadow", {540, 900}, {800, 800});
    Box("Flower", {540, 900}, {200, 200}, meadow);
    Box("HintButton", {540, 1700}, {200, 120});  // outside the meadow
    IdleTimer* timer = AddTimer(meadow, 2);
    // The UI lies over the button and over the meadow's top band: a popup there covers it.
    Tracker().SetOverUiQuery([](Vec2 p) { return p.y > 1200; });
    Tracker().SetCoversTargetQuery(
        [](Vec2 p, const GameObject&) { return p.y > 1200 && p.y < 1400; });

    struct Case {
        const char* name;
        bool requireStartOnObject;
        bool ignoreStartedOverUi;
        Vec2 at;
        bool counts;
    };
    const Case cases[] = {
        {"anywhere, by default", false, false, {100, 100}, true},
        {"over the UI, by default", false, false, {540, 1700}, true},
        {"over the UI, when ignored", false, true, {540, 1700}, false},
        {"under a popup", false, false, {540, 1250}, false},
        {"on the object", true, false, {200, 700}, true},
        {"on something inside it", true, false, {540, 900}, true},
        {"outside the object", true, false, {100, 100}, false},
        {"on a button outside the object", true, false, {540, 1700}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        timer->requireStartOnObject = c.requireStartOnObject;
        timer->ignoreStartedOverUi = c.ignoreStartedOverUi;
        timer->SetEnabled(false);
        timer->SetEnabled(true);
        events.clear();
        start = world->time().unscaledTime;
        RunFor(1.5);
        Down(0, c.at);
        Step();
        EXPECT_EQ(timer->IsTouched(), c.counts);
        RunFor(1);
        Up(0, c.at);
        Step();
        const std::vector<std::string> expected = c.counts
                                                      ? std::vector<std::string>{"touched at 1.5"}
                                                      : std::vector<std::string>{"idle at 2.0"};
        EXPECT_EQ(events, expected);
    }
}

TEST_F(IdleTimerTest, SwitchedOffItForgetsItsFingersAndSwitchedOnItWaitsAfresh) {
    GameObject* meadow = world->CreateObject("Meadow");
    IdleTimer* timer = AddTimer(meadow, 2);
    Down(0, {500, 500});
    Step();
    RunFor(1);
    timer->SetEnabled(false);
    RunFor(3);
    EXPECT_EQ(events, std::vector<std::string>{"touched at 0.0"});
    EXPECT_EQ(timer->QuietFor(), 0);  // switched off: no count

    // Switched on while that finger is still down: it is not counted.
    events.clear();
    timer->SetEnabled(true);
    start = world->time().unscaledTime;
    Up(0, {500, 500});
    Step();
    RunFor(2.1);
    EXPECT_EQ(events, std::vector<std::string>{"idle at 2.0"});

    // A listener that switches the timer off at the first touch gets no idle after it.
    events.clear();
    timer->onTouched.AddListener([timer] { timer->SetEnabled(false); });
    Tap(0, {500, 500});
    RunFor(3);
    EXPECT_EQ(events.size(), 1u);
}

// The end of a touch is told once, when its last finger lifts: after a tap, a drag, a rest,
// and once for a touch of two fingers.
TEST_F(IdleTimerTest, TellsTheEndOfEachTouchOnce) {
    GameObject* meadow = world->CreateObject("Meadow");
    IdleTimer* timer = AddTimer(meadow, 5);
    int released = 0;
    timer->onReleased.AddListener([&released] { ++released; });

    Tap(0, {500, 500});
    EXPECT_EQ(released, 1);

    Down(0, {500, 500});
    Step();
    Drag(0, {500, 500}, {700, 900});
    EXPECT_EQ(released, 1);  // still dragging
    Up(0, {700, 900});
    Step();
    EXPECT_EQ(released, 2);

    Down(0, {500, 500});
    Step();
    Down(1, {600, 600});
    Step();
    Up(0, {500, 500});
    Step();
    RunFor(0.5);
    EXPECT_EQ(released, 2);  // one finger still rests
    Up(1, {600, 600});
    Step();
    EXPECT_EQ(released, 3);
    EXPECT_EQ(events.size(), 4u);  // one touched per press, no idle
}

// On the game's clock the wait stands still while the game is paused (time scale 0) and goes
// on from there; on real time it does not notice the pause.
TEST_F(IdleTimerTest, OnTheGameClockThePauseDoesNotCount) {
    struct Case {
        bool realTime;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {true, {"idle at 2.0"}},
        {false, {"idle at 5.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.realTime ? "real time" : "game time");
        events.clear();
        GameObject* meadow = world->CreateObject("Meadow");
        meadow->SetActive(false);
        IdleTimer* timer = AddTimer(meadow, 2);
        timer->realTime = c.realTime;
        meadow->SetActive(true);
        start = world->time().unscaledTime;
        RunFor(1);
        world->SetTimeScale(0);
        RunFor(3);
        world->SetTimeScale(1);
        RunFor(1.5);
        EXPECT_EQ(events, c.events);
        world->Destroy(meadow);
        Step();
    }
}

TEST_F(IdleTimerTest, ANegativeTimeMeansAtOnceWithAWarning) {
    GameObject* meadow = world->CreateObject("Meadow");
    meadow->SetActive(false);
    IdleTimer* timer = AddTimer(meadow, -1);
    meadow->SetActive(true);
    Step();
    EXPECT_EQ(timer->idleTime, 0);
    EXPECT_EQ(events, std::vector<std::string>{"idle at 0.0"});
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              std::vector<std::string>{"IdleTimer on 'Meadow' has a negative idle time: using 0"});
}

}  // namespace
}  // namespace touch_test
