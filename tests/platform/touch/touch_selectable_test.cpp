#include "platform/touch/touch_selectable.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/touch/drag_follow.hpp"
#include "platform/touch/drop_query.hpp"
#include "platform/touch/revert_motion.hpp"
#include "tests/platform/touch/touch_fixture.hpp"

namespace touch_test {
namespace {

using platform::DragFollow;
using platform::DropQuery;
using platform::RevertMotion;
using platform::TouchSelectable;

// A draggable answer item, as a level template sets one up: selection, drag, drop query and
// revert on one object, every notification written to `events`.
class DragAndDropTest : public TouchFixture {
  protected:
    void SetUp() override {
        item = Box("Item", {200, 200});
        selectable = item->AddComponent<TouchSelectable>();
        follow = item->AddComponent<DragFollow>();
        drop = item->AddComponent<DropQuery>();
        revert = item->AddComponent<RevertMotion>();
        selectable->onSelected.AddListener([this] { events.push_back("selected"); });
        selectable->onDeselected.AddListener([this] { events.push_back("deselected"); });
        drop->onDropped.AddListener(
            [this](GameObject* target) { events.push_back("dropped on " + target->name()); });
        drop->onMissed.AddListener([this] { events.push_back("missed"); });
        Step();  // starts the components
    }

    // Picks the item up at `grab`, drags it to `to` and lets go there.
    void DragItem(Vec2 grab, Vec2 to) {
        Down(0, grab);
        Step();
        Drag(0, grab, to);
        Up(0, to);
        Step();
    }

    float DistanceHome() const { return (item->position() - revert->Home()).Length(); }

    GameObject* item = nullptr;
    TouchSelectable* selectable = nullptr;
    DragFollow* follow = nullptr;
    DropQuery* drop = nullptr;
    RevertMotion* revert = nullptr;
};

TEST_F(DragAndDropTest, DropIsReportedBeforeTheDeselectionOfTheSameRelease) {
    Box("Spot", {800, 800});
    DragItem({200, 200}, {800, 800});
    EXPECT_EQ(events, (std::vector<std::string>{"selected", "dropped on Spot", "deselected"}));
    EXPECT_FALSE(selectable->IsSelected());
}

TEST_F(DragAndDropTest, DropLooksForSpotsUnderTheFingerOnly) {
    struct Case {
        const char* name;
        bool queryOn;
        const char* requiredTag;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"over the spot", true, "", {"selected", "dropped on Front", "deselected"}},
        {"over the spot, tag wanted", true, "Spot", {"selected", "dropped on Back", "deselected"}},
        {"tag nobody has", true, "Nope", {"selected", "missed", "deselected"}},
        {"query switched off", false, "", {"selected", "deselected"}},
    };
    // Back carries the tag, Front (drawn over it) does not.
    GameObject* back = Box("Back", {800, 800}, {300, 300});
    back->SetTag("Spot");
    Box("Front", {800, 800}, {100, 100});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        item->SetPosition({200, 200});
        drop->SetEnabled(c.queryOn);
        drop->requiredTag = c.requiredTag;
        DragItem({200, 200}, {800, 800});
        EXPECT_EQ(events, c.expected);
    }
    // Released over empty space, with the dragged item itself (and its child) under the
    // finger: nothing to drop on.
    Box("Handle", {0, 0}, {50, 50}, item)->SetPosition({220, 220});
    events.clear();
    drop->SetEnabled(true);
    drop->requiredTag = "";
    item->SetPosition({200, 200});
    DragItem({200, 200}, {500, 1500});
    EXPECT_EQ(events, (std::vector<std::string>{"selected", "missed", "deselected"}));
}

// Two queries on one item, one switched on at a time, make a two-step combination: the first
// spot switches the second query on. The release that switches it on is not the second
// query's, and a switched-off query misses nothing.
TEST_F(DragAndDropTest, QueriesThatTakeTurnsHearOnlyTheReleasesAfterTheirTurnBegins) {
    GameObject* striker = Box("Striker", {800, 800});
    striker->SetTag("Striker");
    GameObject* wick = Box("Wick", {800, 1400});
    wick->SetTag("Wick");
    drop->requiredTag = "Striker";
    auto* second = item->AddComponent<DropQuery>();
    second->requiredTag = "Wick";
    second->SetEnabled(false);
    second->onDropped.AddListener(
        [this](GameObject* target) { events.push_back("second dropped on " + target->name()); });
    second->onMissed.AddListener([this] { events.push_back("second missed"); });
    drop->onDropped.AddListener([this, second](GameObject*) {
        drop->SetEnabled(false);
        second->SetEnabled(true);
    });
    Step();

    // Each drag starts from the item's home, clear of the spots.
    for (Vec2 to : {Vec2{800, 1400},     // the wick first: the first query's turn
                    Vec2{800, 800},      // the striker: the turn passes
                    Vec2{300, 1000},     // nowhere
                    Vec2{800, 800},      // the striker again: not the second query's spot
                    Vec2{800, 1400}}) {  // the wick
        item->SetPosition({200, 200});
        DragItem({200, 200}, to);
    }
    EXPECT_EQ(events,
              (std::vector<std::string>{"selected", "missed", "deselected",              //
                                        "selected", "dropped on Striker", "deselected",  //
                                        "selected", "second missed", "deselected",       //
                                        "selected", "second missed", "deselected",       //
                                        "selected", "second dropped on Wick", "deselected"}));
}

TEST_F(DragAndDropTest, ACancelledFingerDeselectsWithoutDropping) {
    Box("Spot", {800, 800});
    Down(0, {200, 200});
    Step();
    Drag(0, {200, 200}, {800, 800});
    Cancel(0);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"selected", "deselected"}));
}

TEST_F(DragAndDropTest, TheItemFollowsTheFingerKeepingItsGrabOffset) {
    item->SetPosition({200, 200, 5});
    const Vec2 grab{230, 180};  // right of and below the item's centre
    Down(0, grab);
    Move(0, grab + Vec2{10, 10});  // moves in its first frame already
    Step();
    EXPECT_EQ(item->position(), Vec3(210, 210, 5));
    for (const Vec2 to : {Vec2{400, 500}, Vec2{900, 1700}, Vec2{35, 40}}) {
        Move(0, to);
        Step();
        EXPECT_EQ(item->position(), Vec3(to.x - 30, to.y + 20, 5));
    }
    Up(0, {600, 600});  // its last move and its release in one frame
    Step();
    EXPECT_EQ(item->position(), Vec3(570, 620, 5));
    Down(1, {1000, 100});  // another finger elsewhere moves nothing
    Step();
    Drag(1, {1000, 100}, {100, 1000});
    EXPECT_EQ(item->position(), Vec3(570, 620, 5));

    follow->keepOffset = false;
    Down(2, {580, 610});
    Step();
    EXPECT_EQ(item->position(), Vec3(580, 610, 5));
}

// With a reach, the item hangs back on a rubber band: a short pull nearly follows, a long one
// takes it less and less far and never past the reach, in the direction of the finger.
TEST_F(DragAndDropTest, WithAReachTheItemHangsBackAsOnARubberBand) {
    follow->reach = 100;
    item->SetPosition({200, 200, 0});
    Down(0, {200, 200});
    Step();
    struct Pull {
        float by;     // how far the finger is from where it grabbed (to the right)
        float least;  // how far the item is, at least and at most
        float most;
    };
    const Pull pulls[] = {{10, 9, 10}, {100, 49, 51}, {400, 79, 81}, {5000, 97, 100}};
    for (const Pull& p : pulls) {
        SCOPED_TRACE(p.by);
        Move(0, {200 + p.by, 200});
        Step();
        EXPECT_GE(item->position().x - 200, p.least);
        EXPECT_LE(item->position().x - 200, p.most);
        EXPECT_FLOAT_EQ(item->position().y, 200);
    }
    Up(0, {5200, 200});
    Step();
    EXPECT_LT(item->position().x - 200, 100);
}

TEST_F(DragAndDropTest, ARevertGlideIsStoppedByANewSelection) {
    selectable->onDeselected.AddListener([this] { revert->Revert(); });
    DragItem({200, 200}, {800, 1400});
    ASSERT_TRUE(revert->IsReverting());
    EXPECT_EQ(revert->Home(), Vec3(200, 200));

    // It glides back, closer every frame.
    float last = DistanceHome();
    for (int i = 0; i < 10; ++i) {
        Step();
        const float now = DistanceHome();
        EXPECT_LT(now, last);
        last = now;
    }
    ASSERT_GT(last, 10.0f);

    // Caught on its way: the glide stops where it is.
    const Vec3 caught = item->position();
    Down(0, caught.xy());
    Step();
    EXPECT_FALSE(revert->IsReverting());
    Step(30);
    EXPECT_EQ(item->position(), caught);

    // Released again over empty space: it goes back to where it first started, not to where
    // it was caught, and says so once.
    int arrivals = 0;
    revert->onArrived.AddListener([&] { ++arrivals; });
    Up(0, caught.xy());
    Step();
    EXPECT_EQ(revert->Home(), Vec3(200, 200));
    RunFor(2);
    EXPECT_EQ(item->position(), Vec3(200, 200));
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(revert->IsReverting());

    // Picked up at rest, it records its place again.
    DragItem({200, 200}, {300, 300});
    EXPECT_EQ(revert->Home(), Vec3(200, 200));
    RunFor(2);
    revert->damping = 0;
    item->SetPosition({640, 640});
    DragItem({640, 640}, {900, 200});
    EXPECT_EQ(revert->Home(), Vec3(640, 640));
    EXPECT_EQ(item->position(), Vec3(640, 640));  // zero damping: straight home
}

TEST_F(DragAndDropTest, ASwitchedOffSelectableLetsGoAndCannotBePickedUp) {
    Down(0, {200, 200});
    Step();
    ASSERT_TRUE(selectable->IsSelected());
    selectable->SetEnabled(false);
    EXPECT_FALSE(selectable->IsSelected());
    Drag(0, {200, 200}, {600, 600});
    Up(0, {600, 600});
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"selected"});  // let go without deselected
    EXPECT_EQ(item->position(), Vec3(200, 200));

    DragItem({200, 200}, {600, 600});
    EXPECT_EQ(events, std::vector<std::string>{"selected"});
    EXPECT_EQ(item->position(), Vec3(200, 200));
}

TEST_F(DragAndDropTest, APressSelectsOnlyTheTopmostFreeItem) {
    GameObject* lid = Box("Lid", {200, 200});
    auto* lidSelectable = lid->AddComponent<TouchSelectable>();
    Down(0, {200, 200});
    Step();
    EXPECT_TRUE(lidSelectable->IsSelected());
    EXPECT_FALSE(selectable->IsSelected());
    ASSERT_NE(lidSelectable->SelectingFinger(), nullptr);
    EXPECT_EQ(lidSelectable->SelectingFinger()->id, 0);

    // A second finger on the selected lid selects nothing, not even what lies below.
    Down(1, {210, 210});
    Step();
    EXPECT_FALSE(selectable->IsSelected());
    EXPECT_EQ(lidSelectable->SelectingFinger()->id, 0);
}

TEST_F(DragAndDropTest, ServicesAddedAtRunTimeWorkAndLeaveNoTraceWhenRemoved) {
    FingerTracker& tracker = Tracker();
    const std::size_t downListeners = tracker.onFingerDown.ListenerCount();
    GameObject* card = world->CreateObject("Card");
    card->SetPosition({700, 300});
    auto* cardCollider = card->AddComponent<TouchCollider>();
    cardCollider->shape = TouchShape::Circle;
    auto* cardSelectable = card->AddComponent<TouchSelectable>();
    auto* cardFollow = card->AddComponent<DragFollow>();
    Down(0, {700, 300});
    Step();
    Drag(0, {700, 300}, {700, 700});
    EXPECT_EQ(card->position(), Vec3(700, 700));

    world->Destroy(cardFollow);
    world->Destroy(cardSelectable);
    world->Destroy(cardCollider);
    Step();
    EXPECT_EQ(card->ComponentCount(), 0u);
    EXPECT_EQ(tracker.onFingerDown.ListenerCount(), downListeners);
    EXPECT_EQ(tracker.onFingerUpdate.ListenerCount(), downListeners + 1);  // the item's drag
    Drag(0, {700, 700}, {100, 100});
    EXPECT_EQ(card->position(), Vec3(700, 700));
}

}  // namespace
}  // namespace touch_test
