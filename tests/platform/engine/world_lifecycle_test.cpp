/*
 * Checks the order in which components get their hooks, and what happens when objects are created,
 * enabled, moved or destroyed, also in the middle of a frame. A recording component writes its
 * hooks to a shared list, and its optional actions make changes from inside Update and OnDestroy.
 * Most tests build a few objects, clear the list, then step or destroy and compare the sequence.
 * Refs are checked on the way: they must read as none once an object is destroyed, although its
 * memory is released only by a later frame.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/ref.hpp"
#include "tests/support/death_test.hpp"
#include "tests/support/world_fixture.hpp"

using platform::Component;
using platform::GameObject;
using platform::Ref;
using platform::World;

namespace {

// Shared by the recorders of all objects, so the order between objects shows as well as the order
// within one. It outlives each test, and the fixture's constructor empties it.
std::vector<std::string> calls;

// Records every hook as "name.Hook"; optional actions run inside hooks.
class Recorder : public Component {
    PLATFORM_COMPONENT(Recorder, Component)
  public:
    // A question mark in the list means that a hook ran before the label was set.
    std::string label = "?";
    // An action may set this to nullptr to run only once. That destroys the closure being run, so
    // it has to be the action's last step, with no use of captures after it.
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onDestroy;

    void Awake() override { calls.push_back(label + ".Awake"); }
    void OnEnable() override { calls.push_back(label + ".OnEnable"); }
    void Start() override { calls.push_back(label + ".Start"); }
    void Update() override {
        calls.push_back(label + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { calls.push_back(label + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override {
        calls.push_back(label + ".OnDestroy");
        if (onDestroy) onDestroy(*this);
    }
};

Recorder* AddRecorder(GameObject* object, const std::string& label) {
    // Label first, so Awake already sees it: build the object inactive, then activate.
    const bool wasActive = object->activeSelf();
    // Components already on an active object get OnDisable and OnEnable from this round trip, so a
    // test that adds a second recorder should clear the list before it measures.
    object->SetActive(false);
    auto* recorder = object->AddComponent<Recorder>();
    recorder->label = label;
    // Restores the earlier state instead of always activating, so an object that was inactive
    // stays so and its recorder is not awoken yet.
    object->SetActive(wasActive);
    return recorder;
}

class WorldLifecycleTest : public WorldFixture {
  protected:
    WorldLifecycleTest() { calls.clear(); }
};

using Calls = std::vector<std::string>;

TEST_F(WorldLifecycleTest, HooksRunInEngineOrderOverAnObjectsLife) {
    GameObject* object = world->CreateObject("thing");
    AddRecorder(object, "a");
    EXPECT_EQ(calls, (Calls{"a.Awake", "a.OnEnable"}));

    calls.clear();
    Step();
    Step();
    // Start comes once, ahead of the first Update; the second frame has only Update and
    // LateUpdate.
    EXPECT_EQ(calls, (Calls{"a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"}));

    calls.clear();
    object->SetActive(false);
    Step();
    object->SetActive(true);
    // The frame run while the object was inactive adds nothing, and coming back repeats OnEnable
    // but not Awake.
    EXPECT_EQ(calls, (Calls{"a.OnDisable", "a.OnEnable"}));

    calls.clear();
    world->Destroy(object);
    // Destroy runs both hooks before it returns; the frame that follows adds none.
    EXPECT_EQ(calls, (Calls{"a.OnDisable", "a.OnDestroy"}));
    calls.clear();
    Step();
    EXPECT_TRUE(calls.empty());
}

TEST_F(WorldLifecycleTest, InactiveObjectIsNotAwokenUntilActivated) {
    GameObject* parent = world->CreateObject("parent");
    parent->SetActive(false);
    GameObject* child = world->CreateObject("child", parent);
    // The parent is inactive, so Awake waits and the label can be set directly, without
    // AddRecorder.
    auto* recorder = child->AddComponent<Recorder>();
    recorder->label = "c";
    Step();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(calls, (Calls{"c.Awake", "c.OnEnable"}));
    // Destroying something never awoken runs no hook at all.
    calls.clear();
    GameObject* sleeper = world->CreateObject("sleeper");
    sleeper->SetActive(false);
    sleeper->AddComponent<Recorder>()->label = "s";
    world->Destroy(sleeper);
    EXPECT_TRUE(calls.empty());
}

TEST_F(WorldLifecycleTest, ObjectCreatedEnabledAndDestroyedWithinOneFrameNeverStarts) {
    GameObject* spawner = world->CreateObject("spawner");
    Recorder* s = AddRecorder(spawner, "s");
    Step();  // s starts
    s->onUpdate = [this](Recorder& self) {
        // Awake and OnEnable run as soon as the object is activated, but Start waits for a coming
        // frame. Destroyed within the same Update, the object is gone before that frame, so no
        // t.Start appears.
        GameObject* temp = world->CreateObject("temp");
        AddRecorder(temp, "t");
        world->Destroy(temp);
        self.onUpdate = nullptr;
    };
    calls.clear();
    Step();
    Step();
    EXPECT_EQ(calls, (Calls{"s.Update", "t.Awake", "t.OnEnable", "t.OnDisable", "t.OnDestroy",
                            "s.LateUpdate", "s.Update", "s.LateUpdate"}));
}

TEST_F(WorldLifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
    GameObject* spawner = world->CreateObject("spawner");
    Recorder* s = AddRecorder(spawner, "s");
    Step();
    s->onUpdate = [this](Recorder& self) {
        AddRecorder(world->CreateObject("late"), "n");
        self.onUpdate = nullptr;
    };
    calls.clear();
    Step();
    Step();
    // In its first frame n is only awoken and enabled, without Update or LateUpdate. In the next
    // one n.Start comes even before s.Update, because pending starts run ahead of the updates.
    EXPECT_EQ(calls, (Calls{"s.Update", "n.Awake", "n.OnEnable", "s.LateUpdate", "n.Start",
                            "s.Update", "n.Update", "s.LateUpdate", "n.LateUpdate"}));
}

TEST_F(WorldLifecycleTest, DestroyingParentRunsDisableThenDestroyTopDownAndClearsRefs) {
    GameObject* parent = world->CreateObject("parent");
    GameObject* child = world->CreateObject("child", parent);
    GameObject* grandchild = world->CreateObject("grandchild", child);
    Recorder* p = AddRecorder(parent, "p");
    AddRecorder(child, "c");
    Recorder* g = AddRecorder(grandchild, "g");
    Ref<GameObject> childRef = child;
    Ref<Recorder> grandchildComponent = g;
    Ref<Recorder> parentComponent = p;
    calls.clear();

    world->Destroy(parent);
    // Two passes go over the subtree, parent before child: all three recorders are disabled before
    // the first OnDestroy runs. Finishing one object at a time would give p.OnDestroy before
    // c.OnDisable.
    EXPECT_EQ(calls, (Calls{"p.OnDisable", "c.OnDisable", "g.OnDisable", "p.OnDestroy",
                            "c.OnDestroy", "g.OnDestroy"}));
    EXPECT_TRUE(childRef == nullptr);
    EXPECT_TRUE(grandchildComponent == nullptr);
    EXPECT_FALSE(parentComponent);
    // The object can no longer be found by name either, although no frame has run since Destroy.
    EXPECT_EQ(world->Find("parent"), nullptr);
    Step();  // memory released here; the refs still read none
    EXPECT_EQ(childRef.get(), nullptr);
    EXPECT_EQ(world->FindObjectOfType<Recorder>(), nullptr);
}

TEST_F(WorldLifecycleTest, RefsStillWorkInsideOnDestroyAndNestedDestroyIsHarmless) {
    GameObject* object = world->CreateObject("object");
    Recorder* r = AddRecorder(object, "r");
    Ref<GameObject> self = object;
    bool sawSelf = false;
    r->onDestroy = [&](Recorder& rec) {
        // A Ref to the object still works while its OnDestroy runs, and reads as none only after
        // that, so the hook can reach its own object.
        sawSelf = self != nullptr;
        world->Destroy(&rec.gameObject());  // already being destroyed: no second round
        world->Destroy(&rec);
    };
    calls.clear();
    world->Destroy(object);
    // A repeated Destroy adds no hooks. The raw pointer may still be passed here because no frame
    // has run since the first call; a Step in between would have released the object.
    world->Destroy(object);
    EXPECT_TRUE(sawSelf);
    EXPECT_EQ(calls, (Calls{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(WorldLifecycleTest, ObjectDestroyingItselfInUpdateStopsItsLaterHooks) {
    GameObject* first = world->CreateObject("first");
    GameObject* second = world->CreateObject("second");
    Recorder* a = AddRecorder(first, "a");
    AddRecorder(second, "b");
    Step();
    a->onUpdate = [this, second](Recorder& self) {
        world->Destroy(second);  // later in this frame's list
        world->Destroy(&self.gameObject());
    };
    calls.clear();
    Step();
    // b was due later in this frame but gets no Update, and a gets no LateUpdate after destroying
    // itself. The frame has to leave out components destroyed while it is going through them.
    EXPECT_EQ(calls,
              (Calls{"a.Update", "b.OnDisable", "b.OnDestroy", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(WorldLifecycleTest, DisabledComponentGetsNoStartOrUpdateUntilEnabled) {
    GameObject* object = world->CreateObject("object");
    object->SetActive(false);
    auto* r = object->AddComponent<Recorder>();
    r->label = "r";
    // Disabled while the object is still inactive, so the activation below wakes the component
    // without enabling it.
    r->SetEnabled(false);
    object->SetActive(true);
    Step();
    // Awake depends on the object being active, not on the component being enabled; OnEnable,
    // Start and the updates wait for SetEnabled(true).
    EXPECT_EQ(calls, (Calls{"r.Awake"}));
    calls.clear();
    r->SetEnabled(true);
    Step();
    r->SetEnabled(false);
    EXPECT_EQ(calls, (Calls{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate", "r.OnDisable"}));
}

TEST_F(WorldLifecycleTest, DestroyingAComponentAloneKeepsTheObject) {
    GameObject* object = world->CreateObject("object");
    Recorder* a = AddRecorder(object, "a");
    AddRecorder(object, "b");
    Ref<Recorder> aRef = a;
    calls.clear();
    world->Destroy(a);
    Step();
    // a is destroyed before its first frame and so never starts, while b starts and updates as
    // usual.
    EXPECT_EQ(calls, (Calls{"a.OnDisable", "a.OnDestroy", "b.Start", "b.Update", "b.LateUpdate"}));
    EXPECT_EQ(aRef, nullptr);
    EXPECT_EQ(object->ComponentCount(), 1u);
    EXPECT_EQ(object->GetComponent<Recorder>()->label, "b");
}

// The components a frame updates are kept from frame to frame: a change made during one
// frame's update shows in the next frame's list, whatever the change.
TEST_F(WorldLifecycleTest, ChangeDuringAnUpdateShowsInTheNextFramesUpdates) {
    // At first only a and b are updated; c and d wait for the cases that switch them on.
    struct Scene {
        Recorder* a;
        Recorder* b;
        Recorder* c;  // disabled
        Recorder* d;  // on an inactive object
    };
    struct Case {
        const char* change;
        std::function<void(World&, Scene&)> make;
        Calls updated;
    };
    // The last field lists the Update calls of the frame after the change, in hierarchy order.
    // Moving b to index 0 gives b, a; so does putting a under b, because a parent comes before its
    // children.
    const std::vector<Case> cases = {
        {"nothing", [](World&, Scene&) {}, {"a.Update", "b.Update"}},
        {"a component added",
         [](World&, Scene& s) { AddRecorder(&s.b->gameObject(), "n"); },
         {"a.Update", "b.Update", "n.Update"}},
        {"a component enabled",
         [](World&, Scene& s) { s.c->SetEnabled(true); },
         {"a.Update", "b.Update", "c.Update"}},
        {"a component disabled", [](World&, Scene& s) { s.b->SetEnabled(false); }, {"a.Update"}},
        {"an object activated",
         [](World&, Scene& s) { s.d->gameObject().SetActive(true); },
         {"a.Update", "b.Update", "d.Update"}},
        {"an object deactivated",
         [](World&, Scene& s) { s.b->gameObject().SetActive(false); },
         {"a.Update"}},
        {"an object moved first",
         [](World&, Scene& s) { s.b->gameObject().SetSiblingIndex(0); },
         {"b.Update", "a.Update"}},
        {"an object moved under another",
         [](World&, Scene& s) { s.a->gameObject().SetParent(&s.b->gameObject()); },
         {"b.Update", "a.Update"}},
        {"a component destroyed", [](World& w, Scene& s) { w.Destroy(s.b); }, {"a.Update"}},
        {"an object destroyed",
         [](World& w, Scene& s) { w.Destroy(&s.a->gameObject()); },
         {"b.Update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Ends the old world before the new one is built. The assignment alone would construct the
        // second world while the first still existed.
        world.reset();
        world = std::make_unique<World>(&backend);
        Scene scene{AddRecorder(world->CreateObject("a"), "a"),
                    AddRecorder(world->CreateObject("b"), "b"), nullptr, nullptr};
        scene.c = AddRecorder(world->CreateObject("c"), "c");
        scene.c->SetEnabled(false);
        GameObject* hidden = world->CreateObject("d");
        hidden->SetActive(false);
        scene.d = AddRecorder(hidden, "d");
        // Lets a and b start and run a further frame, so the change meets a list of updates that
        // is already in use.
        Step(2);
        // Runs the change from inside a's Update. In the last case that destroys a itself, yet
        // self can still be used afterwards, because the object's memory is not released during
        // the update.
        scene.a->onUpdate = [&](Recorder& self) {
            c.make(*world, scene);
            self.onUpdate = nullptr;  // last: this ends the closure
        };
        // The change happens in this frame; the list is then cleared, so only the frame after it
        // is measured.
        Step();
        calls.clear();
        Step();
        // Drops the Start and LateUpdate calls. The dot in the pattern matters, since a.LateUpdate
        // also ends with Update.
        std::erase_if(calls, [](const std::string& call) { return !call.ends_with(".Update"); });
        EXPECT_EQ(calls, c.updated);
    }
}

// Code that needs the world reaches it through World::Current(); with no world (before the
// program made one, or after it is gone) that is a programming error that stops the program.
TEST(WorldDeathTest, CurrentWithoutAWorldStopsTheProgramWithAMessage) {
    UseThreadsafeDeathTests();
    // Uses no fixture, so no world may exist yet; one left over from elsewhere would keep the
    // first death check from dying.
    ASSERT_EQ(platform::World::CurrentOrNull(), nullptr);
    EXPECT_DEATH(platform::World::Current(), "fatal: no World exists");
    {
        platform::HeadlessBackend backend("");
        // Declared after the backend it points to, so it is destroyed before the backend is.
        platform::World world(&backend);
        EXPECT_EQ(&platform::World::Current(), &world);
    }
    // The world has gone out of scope, so Current must stop the program again and not return a
    // pointer to the old one.
    EXPECT_DEATH(platform::World::Current(), "fatal: no World exists");
}

}  // namespace
