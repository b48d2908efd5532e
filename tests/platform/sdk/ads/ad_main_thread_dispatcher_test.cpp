/*
 * Checks that calls queued from the main thread or from another one run in arrival order at the
 * next frame. The queue comes from the world's dispatcher, is filled by Post and emptied by Step;
 * a call posted during delivery waits one frame more.
 */
#include "platform/sdk/ads/ad_main_thread_dispatcher.hpp"

#include <string>
#include <thread>
#include <vector>

#include "tests/support/world_fixture.hpp"

namespace {

using AdMainThreadDispatcherTest = WorldFixture;

TEST_F(AdMainThreadDispatcherTest, RunsQueuedCallsAtTheNextFrameInArrivalOrder) {
    auto& queue = *world->Get<platform::AdMainThreadDispatcher>().queue();
    std::vector<std::string> ran;
    std::vector<long> frames;
    auto record = [&](std::string name) {
        // The name is copied because the parameter is gone by the time the call runs.
        return [&, name] {
            ran.push_back(name);
            frames.push_back(world->time().frameCount);
        };
    };
    queue.Post(record("a"));
    // Joining at once fixes this call's place between a and b.
    std::thread([&] { queue.Post(record("from another thread")); }).join();
    queue.Post([&] {
        record("b")();
        queue.Post(record("posted while delivering"));
    });
    EXPECT_TRUE(ran.empty());
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "from another thread", "b"}));
    Step();
    EXPECT_EQ(ran.back(), "posted while delivering");
    EXPECT_EQ(frames, (std::vector<long>{1, 1, 1, 2}));
    EXPECT_EQ(queue.Size(), 0u);
}

TEST_F(AdMainThreadDispatcherTest, EmptyCallsAreNotQueued) {
    auto& queue = *world->Get<platform::AdMainThreadDispatcher>().queue();
    queue.Post({});
    EXPECT_EQ(queue.Size(), 0u);
    Step();
}

}  // namespace
