/*
 * Runs delayed calls, guarded callbacks and scale tweens through a whole world instead of a bare
 * runner, and checks that each ends with the object it belongs to. The fixture builds one object
 * with a Recorder, whose list of calls shows what fired and in which order.
 */
#include "platform/tween/invoke.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/while_alive.hpp"
#include "platform/tween/object_tweens.hpp"
#include "tests/support/world_fixture.hpp"

namespace {

class Recorder : public platform::Component {
    PLATFORM_COMPONENT(Recorder, platform::Component)
  public:
    void Ring() { calls.push_back("ring"); }
    std::vector<std::string> calls;
};

class InvokeTest : public WorldFixture {
  protected:
    InvokeTest() {
        object = world->CreateObject("Owner");
        recorder = object->AddComponent<Recorder>();
    }
    platform::GameObject* object = nullptr;
    Recorder* recorder = nullptr;
};

TEST_F(InvokeTest, CallsTheMethodOrCallableOnItsClockOnce) {
    platform::Invoke(recorder, 0.5f, &Recorder::Ring);
    platform::Invoke(
        recorder, 0.5f, [](Recorder& r) { r.calls.push_back("scaled"); }, platform::Clock::Scaled);
    // Both calls are due after 0.5 s. With the scale at 0 only the one without a clock argument
    // fires, so the default clock is not the scaled one.
    world->SetTimeScale(0);
    RunFor(0.6);
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"ring"});
    world->SetTimeScale(1);
    RunFor(0.6);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"ring", "scaled"}));
}

TEST_F(InvokeTest, NothingHappensOnceTheOwnerIsDestroyed) {
    int calls = 0;
    platform::Invoke(recorder, 0.2f, [&calls](Recorder&) { ++calls; });
    // Called by hand rather than by a clock: the 10 arrives while the owner lives, the 100 after
    // its destruction is dropped.
    auto later = platform::WhileAlive(recorder, [&calls](Recorder&, int add) { calls += add; });
    later(10);
    world->Destroy(object);
    Step();
    later(100);
    RunFor(0.5);
    EXPECT_EQ(calls, 10);
}

TEST_F(InvokeTest, ScaleToStopsWithItsObject) {
    platform::GameObject* other = world->CreateObject("Other");
    platform::ScaleTo(*object, {0.5f, 0.5f, 0.5f}, 0.2f);
    platform::ScaleTo(*other, {2, 2, 2}, 0.2f);
    Step(3);
    // The destroyed object's tween must not disturb the other one, which still has to reach its
    // end.
    world->Destroy(other);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(object->localScale().x, 0.5f);
}

}  // namespace
