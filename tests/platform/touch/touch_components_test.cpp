/*
 * Checks the touch components from the side of their data: created from a JSON template, given bad
 * settings, and looked up by name in the registry. Before each test the fixture registers the
 * component types and a probe, so that the names written in the template can be resolved. The
 * tests then push fingers through the fixture's helpers, stepping the world after each change, and
 * read the outcome from the probe's list of calls, from component fields or from the log. An error
 * logged during a test fails it at teardown, while warnings are left for the test to judge.
 */
#include "platform/touch/touch_components.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/registry.hpp"
#include "platform/data/template_cache.hpp"
#include "platform/engine/log.hpp"
#include "platform/touch/dial.hpp"
#include "platform/touch/drag_follow.hpp"
#include "platform/touch/drop_query.hpp"
#include "platform/touch/hold_detector.hpp"
#include "platform/touch/idle_timer.hpp"
#include "platform/touch/pinch_scale.hpp"
#include "platform/touch/tap_sequence.hpp"
#include "platform/touch/touch_selectable.hpp"
#include "tests/platform/touch/touch_fixture.hpp"

namespace touch_test {
namespace {

using platform::Registry;

// Stands in for a level: the methods that a template binds the gestures' events to.
class Probe : public platform::Component {
    PLATFORM_COMPONENT(Probe, platform::Component)
  public:
    // Each handler takes what its event passes on: nothing for onHeld, the run's length for
    // onCount, the object dropped on for onDropped.
    void Held() { calls.push_back("held"); }
    void Taps(int count) { calls.push_back("taps " + std::to_string(count)); }
    void Dropped(GameObject* on) { calls.push_back("dropped on " + on->name()); }
    // One list for all three handlers, so a comparison checks the order across gestures as well as
    // the number of calls.
    std::vector<std::string> calls;
};

// A car that opens on taps, a hold button restricted to its selecting finger, a draggable
// with a drop query switched off, and a dial, all configured by data.
constexpr const char* Level = R"({
  "objects": [
    { "name": "Level", "components": [ { "type": "TouchProbe" } ],
      "children": [
        { "name": "Car", "position": [540, 1400],
          "components": [
            { "type": "TouchCollider", "fields": { "shape": "Circle", "radius": 150 } },
            { "type": "TapSequence", "fields": { "tapWindow": 0.3,
                "onCount": [ { "target": "..", "component": "TouchProbe", "method": "Taps" } ] } } ] },
        { "name": "Button", "position": [200, 200],
          "components": [
            { "type": "TouchCollider", "fields": { "shape": "Rect", "size": [200, 100] } },
            { "type": "TouchSelectable", "fields": { "onlySelectingFingers": true } },
            { "type": "HoldDetector", "fields": {
                "minimumHoldTime": 1.5, "movementTolerance": 30, "ignoreStartedOverUi": false,
                "requiredSelectable": ".",
                "onHeld": [ { "target": "..", "component": "TouchProbe", "method": "Held" } ] } } ] },
        { "name": "Apple", "position": [800, 400],
          "components": [
            { "type": "TouchCollider", "fields": { "shape": "Rect", "size": [100, 100] } },
            { "type": "TouchSelectable" },
            { "type": "DragFollow" },
            { "type": "DropQuery", "enabled": false, "fields": { "requiredTag": "Spot",
                "onDropped": [ { "target": "..", "component": "TouchProbe", "method": "Dropped" } ] } },
            { "type": "RevertMotion", "fields": { "damping": 6 } } ] },
        { "name": "Dial", "position": [540, 900],
          "components": [
            { "type": "TouchCollider", "fields": { "shape": "Circle", "radius": 200 } },
            { "type": "Dial", "fields": { "limitAngle": true, "minAngle": 0, "maxAngle": 90 } } ] }
      ] }
  ]
})";

class TouchComponentsTest : public TouchFixture {
  protected:
    // The strings given here are the ones the template uses: "TouchProbe" as a type, and the
    // method names in its event bindings.
    void SetUp() override {
        platform::RegisterTouchComponents();
        Registry::Component<Probe>("TouchProbe")
            .Method("Held", &Probe::Held)
            .Method("Taps", &Probe::Taps)
            .Method("Dropped", &Probe::Dropped);
    }
    void TearDown() override {
        EXPECT_EQ(log.Texts(platform::LogLevel::Error), std::vector<std::string>{});
    }

    // Serves the one template from memory; another path yields nullopt, so no test depends on a
    // file on disk.
    platform::TemplateCache cache{[](std::string_view path) -> std::optional<std::string> {
        if (path == "Prefabs/TouchLevel.json") return std::string(Level);
        return std::nullopt;
    }};
};

TEST_F(TouchComponentsTest, ATemplateConfiguresTheGesturesAndBindsTheirEvents) {
    const platform::TemplateRef level = cache.Load("Prefabs/TouchLevel.json");
    ASSERT_TRUE(level);
    // The root is the object named Level, which carries the probe. The bindings' target ".." leads
    // from each child up to it.
    GameObject* root = world->Instantiate(*level, nullptr);
    ASSERT_NE(root, nullptr);
    // The tag matches the drop query's requiredTag; without it the apple would have nothing to
    // drop on.
    Box("Basket", {250, 1000})->SetTag("Spot");
    Step();
    Probe* probe = root->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);

    auto* hold = root->Find("Button")->GetComponent<platform::HoldDetector>();
    ASSERT_NE(hold, nullptr);
    EXPECT_EQ(hold->minimumHoldTime, 1.5f);
    EXPECT_EQ(hold->movementTolerance, 30.0f);
    EXPECT_FALSE(hold->ignoreStartedOverUi);
    // The template's "." stands for the button itself, resolved to the selectable it carries.
    EXPECT_EQ(hold->requiredSelectable.get(),
              root->Find("Button")->GetComponent<platform::TouchSelectable>());

    // A double tap on the car.
    Tap(0, {540, 1450});
    // A pause of 0.1 s is inside the tapWindow of 0.3 s, so both taps join one run. The 0.5 s
    // after the second tap outlasts the window, which ends the run and reports 2.
    RunFor(0.1);
    Tap(0, {560, 1400});
    RunFor(0.5);
    // A hold on the button.
    Down(0, {200, 200});
    Step();
    // Just past the minimumHoldTime of 1.5 s.
    RunFor(1.6);
    Up(0, {200, 200});
    Step();
    // The apple dropped on the basket while its drop query is off, and then on.
    GameObject* apple = root->Find("Apple");
    // Both rounds make the same drag, but only the second may add a call, so a single drop is
    // expected at the end.
    for (bool queryOn : {false, true}) {
        apple->GetComponent<platform::DropQuery>()->SetEnabled(queryOn);
        Down(0, {800, 400});
        Step();
        Drag(0, {800, 400}, {250, 1000});
        Up(0, {250, 1000});
        Step();
        // Nothing here starts the revert motion, so the apple stays where it was released. It has
        // to be put back for the next press at this point to hit it.
        apple->SetPosition({800, 400});
    }
    // The dial turned by a quarter turn and then some: it stops at its bound.
    Down(0, {740, 900});
    Step();
    // Starts at angle 0, where the finger was pressed, and turns 120 degrees in 24 steps of 5.
    // That passes maxAngle, so the last 30 degrees must not count.
    Twist(0, {540, 900}, 200, 0, 120);
    EXPECT_FLOAT_EQ(root->Find("Dial")->GetComponent<platform::Dial>()->Angle(), 90);

    EXPECT_EQ(probe->calls, (std::vector<std::string>{"taps 2", "held", "dropped on Basket"}));
}

TEST_F(TouchComponentsTest, BadSettingsAreNamedInTheLogAndReplaced) {
    struct Case {
        const char* name;
        std::string warning;  // a fragment of the one warning expected
    };
    const Case cases[] = {
        {"empty collider", "TouchCollider on 'Empty' has an empty shape"},
        {"dial bounds the wrong way round", "Dial on 'Dial' has minAngle above maxAngle"},
        {"pinch bounds", "PinchScale on 'Pinch' needs 0 < minScale <= maxScale"},
        {"negative hold time", "HoldDetector on 'Hold' has a negative hold time"},
        {"negative tap window", "TapSequence on 'Taps' has a negative tapWindow"},
        {"negative idle time", "IdleTimer on 'Idle' has a negative idle time"},
        {"drop query without selection", "DropQuery on 'Drop' has no TouchSelectable"},
        {"drag without selection", "DragFollow on 'Drag' has no TouchSelectable"},
    };
    // Each object gets its odd setting before its component wakes, as data gives it.
    std::vector<GameObject*> made;
    // Also collects the object in `made`, the list that CompleteBuild needs below.
    auto make = [&](const char* name) {
        made.push_back(world->CreateObject(name));
        return made.back();
    };
    // Components added from here on do not wake until CompleteBuild, so their checks see the
    // values set below and not the defaults.
    world->BeginBuild();
    auto* empty = make("Empty")->AddComponent<TouchCollider>();
    empty->shape = TouchShape::Circle;
    empty->radius = 0;
    auto* dial = make("Dial")->AddComponent<platform::Dial>();
    dial->limitAngle = true;
    dial->minAngle = 90;
    dial->maxAngle = -90;
    make("Pinch")->AddComponent<platform::PinchScale>()->minScale = -1;
    auto* hold = make("Hold")->AddComponent<platform::HoldDetector>();
    hold->minimumHoldTime = -2;
    make("Taps")->AddComponent<platform::TapSequence>()->tapWindow = -1;
    make("Idle")->AddComponent<platform::IdleTimer>()->idleTime = -3;
    // For these last two the fault is what is absent: no TouchSelectable beside them.
    make("Drop")->AddComponent<platform::DropQuery>();
    make("Drag")->AddComponent<platform::DragFollow>();
    world->CompleteBuild(made);
    Step();
    const auto warnings = log.Texts(platform::LogLevel::Warning);
    // Eight warnings for eight cases, each naming a different object: together with the loop this
    // means one warning per object and no others. A new case needs both a row above and an object
    // built for it.
    EXPECT_EQ(warnings.size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(log.Contains(c.warning));
    }
    // The replacements: a dial with reversed bounds loses its limit altogether, and a hold time of
    // -2 becomes 0.
    EXPECT_FALSE(dial->limitAngle);
    EXPECT_EQ(hold->minimumHoldTime, 0);
}

TEST_F(TouchComponentsTest, RegistersEveryComponentWithItsBaseFields) {
    for (const char* name :
         {"TouchCollider", "TouchSelectable", "DragFollow", "DropQuery", "RevertMotion", "Dial",
          "TapSequence", "PinchScale", "HoldDetector", "IdleTimer"}) {
        SCOPED_TRACE(name);
        const platform::TypeInfo* type = Registry::Find(name);
        // Ends the test on an unknown name, since the lines below use the pointer.
        ASSERT_NE(type, nullptr);
        EXPECT_TRUE(type->CanCreate());
        EXPECT_NE(type->FindMethod("SetEnabled"), nullptr);
    }
    // These names all appear in the first loop too, so each is known to be registered before its
    // lookup is dereferenced here.
    for (const char* name :
         {"TouchSelectable", "Dial", "TapSequence", "PinchScale", "HoldDetector", "IdleTimer"})
        EXPECT_NE(Registry::Find(name)->FindField("ignoreStartedOverUi"), nullptr) << name;
    // Registered like the others, but not a type that can be created by name.
    EXPECT_FALSE(Registry::Find("TouchTarget")->CanCreate());
}

}  // namespace
}  // namespace touch_test
