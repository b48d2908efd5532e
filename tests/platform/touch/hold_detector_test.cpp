/*
 * Plays timed presses against HoldDetector and checks when a hold begins, when it ends and which
 * fingers may cause it. The detectors' listeners write to the fixture's event log, so most tests
 * compare that log, or IsHeld, before and after the finger lifts. Input queued with Down, Move or
 * Up is followed by a Step, and RunFor then lets the holding time pass. Some tests add a
 * TouchSelectable or an over-UI query to narrow down the presses that count.
 */
#include "platform/touch/hold_detector.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/touch/touch_selectable.hpp"
#include "tests/platform/touch/touch_fixture.hpp"

namespace touch_test {
namespace {

using platform::HoldDetector;
using platform::Ref;
using platform::TouchSelectable;

class HoldDetectorTest : public TouchFixture {
  protected:
    // Both listeners append to the same log, so the order is tested too: "held X" comes before "X
    // on". They capture the object's raw pointer, so the object must outlive the detector's
    // notifications.
    HoldDetector* AddDetector(GameObject* object, float seconds) {
        auto* detector = object->AddComponent<HoldDetector>();
        detector->minimumHoldTime = seconds;
        detector->onHeld.AddListener(
            [this, object] { events.push_back("held " + object->name()); });
        detector->onHeldChanged.AddListener(
            [this, object](bool on) { events.push_back(object->name() + (on ? " on" : " off")); });
        return detector;
    }
};

TEST_F(HoldDetectorTest, RaisesHeldOnceWhenAFingerStaysDownLongEnough) {
    struct Case {
        const char* name;
        double holdFor;
        Vec2 driftTo;  // where the finger wanders after 0.5 s
        bool held;
    };
    // A drift of 25 on both axes, about 35 in a straight line, is still a hold, while 60 along one
    // axis is not.
    const Case cases[] = {
        {"shorter than 1.5 s", 1.4, {0, 0}, false},
        {"longer than 1.5 s", 1.6, {0, 0}, true},
        {"held three times as long", 4.5, {0, 0}, true},
        {"drifts within the tolerance", 1.6, {25, 25}, true},
        {"moves too far", 1.6, {60, 0}, false},
    };
    GameObject* ship = world->CreateObject("Ship");
    AddDetector(ship, 1.5f);
    const Vec2 press{500, 500};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        Down(0, press);
        Step();
        // The time is split around the move: 1.6 s is 0.5 before it and 1.1 after. The drift thus
        // comes before the 1.5 s are full and can still prevent the hold; no row may have a
        // holdFor below 0.5.
        RunFor(0.5);
        Move(0, press + c.driftTo);
        Step();
        RunFor(c.holdFor - 0.5);
        // Compared while the finger is still down, which shows that the hold is raised by time and
        // not by the release. The 4.5 s row also shows that it does not repeat every 1.5 s.
        const std::vector<std::string> whileDown =
            c.held ? std::vector<std::string>{"held Ship", "Ship on"} : std::vector<std::string>{};
        EXPECT_EQ(events, whileDown);
        Up(0, press + c.driftTo);
        Step();
        const std::vector<std::string> all =
            c.held ? std::vector<std::string>{"held Ship", "Ship on", "Ship off"}
                   : std::vector<std::string>{};
        EXPECT_EQ(events, all);
    }
}

// A restart makes a press under way count its time again from then; a press already held
// stays held and raises nothing again.
TEST_F(HoldDetectorTest, ARestartCountsThePressesUnderWayFromThen) {
    GameObject* kitten = world->CreateObject("Kitten");
    HoldDetector* detector = AddDetector(kitten, 1.0f);
    Down(0, {500, 500});
    Step();
    RunFor(0.8);
    detector->Restart();
    RunFor(0.8);
    EXPECT_EQ(events, std::vector<std::string>{}) << "1.6 s down, but only 0.8 s since the restart";
    // Now 1.1 s since the restart, past the 1 s minimum.
    RunFor(0.3);
    EXPECT_EQ(events, (std::vector<std::string>{"held Kitten", "Kitten on"}));
    detector->Restart();
    RunFor(1.5);
    EXPECT_EQ(events, (std::vector<std::string>{"held Kitten", "Kitten on"}));
    EXPECT_TRUE(detector->IsHeld());
    Up(0, {500, 500});
    Step();
    EXPECT_FALSE(detector->IsHeld());
}

TEST_F(HoldDetectorTest, HoldsOnlyThroughTheSelectingFingerWhenAskedTo) {
    // A button of the interface, as the skip button of the play screen: fingers on it start
    // over the UI.
    GameObject* button = Box("Skip", {900, 1800}, {200, 120});
    // The button is centred at y 1800 and 120 high, so all of it lies above the 1700 limit, while
    // the presses at y 600 stay clear of the UI.
    Tracker().SetOverUiQuery([](Vec2 p) { return p.y > 1700; });
    auto* selectable = button->AddComponent<TouchSelectable>();
    selectable->onlySelectingFingers = true;
    HoldDetector* hold = AddDetector(button, 1.5f);
    // Without this the presses on the button would be ignored for starting over the UI, and the
    // first row could not hold.
    hold->ignoreStartedOverUi = false;
    hold->requiredSelectable = Ref<TouchSelectable>(selectable);

    struct Case {
        const char* name;
        bool onlySelectingFingers;
        bool fingerOnButton;  // finger 0 presses on the button and stays
        Vec2 holdAt;          // finger 1 holds here
        bool held;
    };
    // The last two rows make the same touches and differ only in onlySelectingFingers, so that
    // flag alone decides whether finger 1 may hold while finger 0 keeps the button selected.
    const Case cases[] = {
        {"the selecting finger", true, false, {900, 1800}, true},
        {"a finger elsewhere, button untouched", true, false, {300, 600}, false},
        {"another finger while the button is held", true, true, {300, 600}, false},
        {"any finger while selected, if allowed", false, true, {300, 600}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        selectable->onlySelectingFingers = c.onlySelectingFingers;
        if (c.fingerOnButton) {
            Down(0, {900, 1800});
            Step();
            ASSERT_TRUE(selectable->IsSelected());
            RunFor(0.1);
            Move(0, {1000, 1850});  // leaves the tolerance: finger 0 itself never holds
            Step();
        }
        Down(1, c.holdAt);
        Step();
        RunFor(1.6);
        EXPECT_EQ(hold->IsHeld(), c.held);
        Up(1, c.holdAt);
        if (c.fingerOnButton) Up(0, {1000, 1850});
        // Both fingers lift before the next row, which must start with the button unselected.
        Step();
        EXPECT_FALSE(hold->IsHeld());
    }

    // Fingers that start over the UI are ignored by default.
    hold->ignoreStartedOverUi = true;
    // The last row left onlySelectingFingers off and this spot held in the first row, so it is the
    // UI rule that stops the hold here.
    Down(1, {900, 1800});
    Step();
    RunFor(1.6);
    EXPECT_FALSE(hold->IsHeld());
    Up(1, {900, 1800});
    Step();
}

TEST_F(HoldDetectorTest, ThreeHoldsAtOnce) {
    std::vector<HoldDetector*> holds;
    for (int i = 0; i < 3; ++i) {
        GameObject* stone = Box("Stone" + std::to_string(i), {200 + 300.0f * i, 500});
        holds.push_back(AddDetector(stone, 1));
        // Ties each detector to presses on its own stone. Without it a press anywhere counts, as
        // for the Ship in the first test, and the three holds could not be told apart.
        holds.back()->requireStartOnObject = true;
    }
    Down(0, {200, 500});
    Down(1, {500, 500});
    Down(2, {800, 500});
    Step();
    RunFor(1.1);
    for (HoldDetector* hold : holds) EXPECT_TRUE(hold->IsHeld());
    // Two entries for each of the three stones; only the number is checked, not the order among
    // stones.
    EXPECT_EQ(events.size(), 6u);

    events.clear();
    Up(1, {500, 500});
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"Stone1 off"});
    EXPECT_TRUE(holds[0]->IsHeld());
    EXPECT_FALSE(holds[1]->IsHeld());
    EXPECT_TRUE(holds[2]->IsHeld());

    // A press between the stones holds none of them.
    events.clear();
    // Halfway between the stones centred at x 200 and 500.
    Down(1, {350, 500});
    Step();
    RunFor(1.1);
    EXPECT_TRUE(events.empty());
}

TEST_F(HoldDetectorTest, AddedAndRemovedAtRunTime) {
    // As a level does with the play screen's skip button: services added when it starts,
    // taken off when it ends, leaving the button as it was.
    GameObject* button = Box("Skip", {900, 1800}, {200, 120});
    const std::size_t componentsBefore = button->ComponentCount();
    Step();
    auto* selectable = button->AddComponent<TouchSelectable>();
    selectable->onlySelectingFingers = true;
    HoldDetector* hold = AddDetector(button, 1.5f);
    // ignoreStartedOverUi keeps its default here: this test sets no over-UI query, so no press
    // counts as started over the UI.
    hold->requiredSelectable = Ref<TouchSelectable>(selectable);

    Tap(0, {900, 1800});
    RunFor(1);
    EXPECT_TRUE(events.empty());  // a short tap does nothing
    Down(0, {900, 1800});
    Step();
    RunFor(1.6);
    EXPECT_EQ(events, (std::vector<std::string>{"held Skip", "Skip on"}));
    Up(0, {900, 1800});
    Step();

    // The detector goes before the selectable it refers to.
    world->Destroy(hold);
    world->Destroy(selectable);
    Step();
    EXPECT_EQ(button->ComponentCount(), componentsBefore);
    EXPECT_EQ(button->GetComponent<HoldDetector>(), nullptr);
    // Both components must have taken their listeners off the tracker, or a later press could call
    // into one that is gone.
    EXPECT_EQ(Tracker().onFingerDown.ListenerCount(), 0u);
    events.clear();
    // The same press as the one that held before, now for 2 s, must leave no trace in the log.
    Down(0, {900, 1800});
    Step();
    RunFor(2);
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace touch_test
