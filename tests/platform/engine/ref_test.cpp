/*
 * Checks that dereferencing a Ref that is none ends the program with a fixed message, and that a
 * live object is reached through its Ref. A table lists the ways a Ref becomes none, and each
 * entry builds one in the test's world.
 */
#include "platform/engine/ref.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/death_test.hpp"
#include "tests/support/world_fixture.hpp"

using platform::GameObject;
using platform::Ref;

namespace {

// EXPECT_DEATH searches the dying process's error output for this text as a regular expression, so
// other output around it does no harm.
constexpr const char* kNoneMessage = "fatal: dereferenced a Ref that is none";

using RefTest = WorldFixture;
using RefDeathTest = WorldFixture;

// Every way a Ref reads as none stops the program when it is dereferenced, with one line
// that says so, through both -> and *.
TEST_F(RefDeathTest, DereferencingNoneStopsTheProgramWithAMessage) {
    UseThreadsafeDeathTests();
    struct Case {
        const char* name;
        std::function<Ref<GameObject>(platform::World&)> make;
    };
    const Case cases[] = {
        {"never set", [](platform::World&) { return Ref<GameObject>(); }},
        {"set to nullptr", [](platform::World&) { return Ref<GameObject>(nullptr); }},
        {"reset",
         [](platform::World& world) {
             Ref<GameObject> ref(world.CreateObject("Reset"));
             ref.reset();
             return ref;
         }},
        {"object destroyed",
         [](platform::World& world) {
             Ref<GameObject> ref(world.CreateObject("Destroyed"));
             world.Destroy(ref.get());
             // Runs a frame so the destroyed object's memory is released; the Ref must still read
             // as none.
             world.Step(0);
             return ref;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<GameObject> ref = c.make(*world);
        // Checked first, so that a death below comes from dereferencing none.
        ASSERT_EQ(ref, nullptr);
        EXPECT_DEATH((void)ref->name(), kNoneMessage);
        EXPECT_DEATH((void)(*ref).name(), kNoneMessage);
    }
}

TEST_F(RefTest, ALiveObjectIsReachedThroughTheRef) {
    const Ref<GameObject> ref(world->CreateObject("Alive"));
    EXPECT_EQ(ref->name(), "Alive");
    EXPECT_EQ(&*ref, ref.get());
}

}  // namespace
