/*
 * Pins down how an Event orders, removes and runs its listeners. Receivers and lambdas append a
 * text to one shared list, and the tests compare that list with the expected sequence after an
 * invoke. The fixture owns a World, because receivers are components whose objects can be
 * destroyed while the event still refers to them. The list outlives each test, so it has to be
 * emptied before a sequence is measured.
 */
#include "platform/engine/event.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/world.hpp"

using platform::Component;
using platform::Event;
using platform::ListenerId;
using platform::Object;
using platform::World;
using Calls = std::vector<std::string>;

namespace {

// At namespace scope, so lambdas without captures can write to it as well as the listeners'
// methods.
Calls calls;

class Listener : public Component {
    PLATFORM_COMPONENT(Listener, Component)
  public:
    std::string label;
    void Click() { calls.push_back(label + ".Click"); }
    void Other() { calls.push_back(label + ".Other"); }
    void Value(bool on) { calls.push_back(label + ".Value(" + (on ? "on" : "off") + ")"); }
};

class SpecialListener : public Listener {
    PLATFORM_COMPONENT(SpecialListener, Listener)
};

class EventTest : public testing::Test {
  protected:
    void SetUp() override { calls.clear(); }
    template <class T = Listener>
    T* Make(const std::string& label) {
        // Each listener gets an object of its own, so destroying one receiver's object leaves the
        // other receivers alone.
        auto* listener = world.CreateObject(label)->AddComponent<T>();
        listener->label = label;
        return listener;
    }
    // Clears first, so the result holds the calls of this one invoke, and returns a copy that
    // later calls cannot change.
    Calls InvokeAndTake() {
        calls.clear();
        click.Invoke();
        return calls;
    }

    World world;
    Event<> click;
};

TEST_F(EventTest, RunsPersistentListenersFirstThenRuntimeOnesInOrderAdded) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    click.AddListener(b, &Listener::Click);
    // Added after b's listener yet expected to run before it: persistent listeners form a group
    // ahead of the runtime ones. The callback receives a plain Object, so it casts back to the
    // type that was registered.
    click.AddPersistentListener(a, [](Object& target) {
        calls.push_back(static_cast<Listener&>(target).label + ".Persistent");
    });
    click.AddListener([] { calls.push_back("lambda"); });
    click.AddListener(a, &Listener::Other);
    EXPECT_EQ(InvokeAndTake(), (Calls{"a.Persistent", "b.Click", "lambda", "a.Other"}));
}

TEST_F(EventTest, RemovesTheEqualPairOnlyAndKeepsTheOrder) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    click.AddListener(a, &Listener::Click);
    click.AddListener(b, &Listener::Click);
    click.AddListener(a, &Listener::Other);

    click.RemoveListener(a, &Listener::Other);  // present
    EXPECT_EQ(InvokeAndTake(), (Calls{"a.Click", "b.Click"}));

    click.RemoveListener(b, &Listener::Other);          // absent: same receiver, other method
    click.RemoveListener(Make("c"), &Listener::Click);  // absent: same method, other receiver
    // A null receiver matches no pair and must be harmless. The cast supplies the receiver type
    // that a bare nullptr does not carry.
    click.RemoveListener(static_cast<Listener*>(nullptr), &Listener::Click);
    EXPECT_EQ(InvokeAndTake(), (Calls{"a.Click", "b.Click"}));
    EXPECT_EQ(click.ListenerCount(), 2u);
}

TEST_F(EventTest, APairAddedTwiceRunsTwiceAndOneRemovalLeavesOne) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    click.AddListener(a, &Listener::Click);
    click.AddListener(b, &Listener::Click);
    click.AddListener(a, &Listener::Click);
    EXPECT_EQ(InvokeAndTake(), (Calls{"a.Click", "b.Click", "a.Click"}));
    // Takes away the earlier of the two equal pairs: a, b, a becomes b, a. Removing the later one
    // would leave a, b.
    click.RemoveListener(a, &Listener::Click);
    EXPECT_EQ(InvokeAndTake(), (Calls{"b.Click", "a.Click"}));
    click.RemoveListener(a, &Listener::Click);
    // The call above took the last pair for a, so this one finds nothing and must leave b's
    // listener in place.
    click.RemoveListener(a, &Listener::Click);
    EXPECT_EQ(InvokeAndTake(), (Calls{"b.Click"}));
}

TEST_F(EventTest, APairIsTheSameThroughABaseClassPointer) {
    auto* special = Make<SpecialListener>("s");
    // Added through the derived pointer and removed through the base one: the comparison has to
    // see one receiver, whichever pointer type names it.
    click.AddListener(special, &Listener::Click);
    click.RemoveListener(static_cast<Listener*>(special), &Listener::Click);
    EXPECT_EQ(click.ListenerCount(), 0u);
}

TEST_F(EventTest, CallbacksAreRemovedByTheirIdNotByPair) {
    Listener* a = Make("a");
    const ListenerId first = click.AddListener([] { calls.push_back("first"); });
    // Naming a receiver along with a lambda makes no pair that could be removed later; the
    // returned id is the handle for that.
    const ListenerId second = click.AddListener(a, [] { calls.push_back("owned"); });
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    click.RemoveListener(a, &Listener::Click);  // not a pair that was added
    EXPECT_EQ(InvokeAndTake(), (Calls{"first", "owned"}));
    click.RemoveListener(first);
    click.RemoveListener(first);  // gone already
    EXPECT_EQ(InvokeAndTake(), (Calls{"owned"}));
}

TEST_F(EventTest, SkipsListenersWhoseReceiverWasDestroyed) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    Listener* persistent = Make("p");
    click.AddPersistentListener(persistent, [](Object&) { calls.push_back("persistent"); });
    click.AddListener(a, &Listener::Click);
    click.AddListener(b, [] { calls.push_back("b's callback"); });
    click.AddListener(b, &Listener::Click);
    world.Destroy(&b->gameObject());
    world.Destroy(&persistent->gameObject());
    // Destroyed receivers drop out of both counts at once, before any frame runs. Three runtime
    // listeners were added, b had two of them, so one is left.
    EXPECT_EQ(click.ListenerCount(), 1u);
    EXPECT_EQ(click.PersistentListenerCount(), 0u);
    EXPECT_EQ(InvokeAndTake(), (Calls{"a.Click"}));
    world.Step(0.016);  // releases the destroyed objects' memory
    EXPECT_EQ(InvokeAndTake(), (Calls{"a.Click"}));
}

TEST_F(EventTest, ChangesDuringAnInvokeApplyAfterItInTheOrderAsked) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    Listener* c = Make("c");
    bool first = true;
    click.AddListener([&] {
        calls.push_back("changer");
        // The nested invoke below enters this lambda again. The flag is cleared before that call,
        // so the second entry returns here instead of recursing without end.
        if (!first) return;
        first = false;
        click.RemoveListener(b, &Listener::Click);  // still runs in this invoke
        click.AddListener(c, &Listener::Click);     // first runs in the next one
        click.AddListener(a, &Listener::Other);
        click.RemoveListener(a, &Listener::Other);  // added and removed: never runs
        click.Invoke();                             // a nested invoke sees the same list
    });
    click.AddListener(b, &Listener::Click);
    // The nested invoke runs inside the first changer call and gives changer, b.Click; then the
    // outer one goes on to its own b.Click. Only afterwards is b removed and c added, which the
    // next line shows.
    EXPECT_EQ(InvokeAndTake(), (Calls{"changer", "changer", "b.Click", "b.Click"}));
    EXPECT_EQ(InvokeAndTake(), (Calls{"changer", "c.Click"}));
}

TEST_F(EventTest, AListenerMayRemoveAllOrDestroyTheEvent) {
    Listener* a = Make("a");
    // The removal waits for the end of the invoke like other changes, so a.Click still runs once
    // and the second invoke finds an empty list.
    click.AddListener([&] { click.RemoveAllListeners(); });
    click.AddListener(a, &Listener::Click);
    EXPECT_EQ(InvokeAndTake(), (Calls{"a.Click"}));
    EXPECT_EQ(InvokeAndTake(), Calls{});

    auto owned = std::make_unique<Event<>>();
    // Destroys the event while its own Invoke is still on the stack. Unlike a removal, this takes
    // effect at once: the later listener must not run, and Invoke must not touch the event's
    // members again.
    owned->AddListener([&] { owned.reset(); });
    owned->AddListener([] { calls.push_back("after"); });
    calls.clear();
    owned->Invoke();
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(calls, Calls{});
}

TEST_F(EventTest, PassesItsArgumentToEveryListener) {
    Listener* a = Make("a");
    Event<bool> changed;
    changed.AddListener(a, &Listener::Value);
    changed.AddListener([](bool on) { calls.push_back(on ? "lambda on" : "lambda off"); });
    changed.Invoke(true);
    changed.Invoke(false);
    EXPECT_EQ(calls, (Calls{"a.Value(on)", "lambda on", "a.Value(off)", "lambda off"}));
    changed.RemoveListener(a, &Listener::Value);
    EXPECT_EQ(changed.ListenerCount(), 1u);
}

}  // namespace
