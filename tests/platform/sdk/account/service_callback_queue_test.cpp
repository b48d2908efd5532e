/*
 * Checks that callbacks posted to the running world wait for a later frame, keep their posting
 * order and count delays in real time. The tests post through the static PostToCurrent and advance
 * frames by hand, so delivery happens inside Step or RunFor.
 */
#include "platform/sdk/account/service_callback_queue.hpp"

#include <string>
#include <vector>

#include "tests/support/world_fixture.hpp"

using platform::ServiceCallbackQueue;

namespace {

using ServiceCallbackQueueTest = WorldFixture;

TEST_F(ServiceCallbackQueueTest, DeliversInALaterFrameInPostingOrder) {
    std::vector<std::string> calls;
    ServiceCallbackQueue::PostToCurrent([&] { calls.push_back("a"); });
    ServiceCallbackQueue::PostToCurrent([&] {
        calls.push_back("b");
        // Posted while delivering: waits for the next frame.
        ServiceCallbackQueue::PostToCurrent([&] { calls.push_back("c"); });
    });
    EXPECT_TRUE(calls.empty());
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(world->Get<ServiceCallbackQueue>().PendingCount(), 0u);
}

TEST_F(ServiceCallbackQueueTest, DelaysRunInRealTimeWhilePaused) {
    // A time scale of 0 stops game time, so only unscaled time can reach the delay: 0.45 s falls
    // short of 0.5 s, and 0.05 s more completes it.
    world->SetTimeScale(0);
    Step();
    bool called = false;
    ServiceCallbackQueue::PostToCurrent([&] { called = true; }, 0.5f);
    RunFor(0.45);
    EXPECT_FALSE(called);
    RunFor(0.05);
    EXPECT_TRUE(called);
}

TEST(ServiceCallbackQueueNoWorld, DropsWithALineWhenNoGameRuns) {
    platform::LogCapture log;
    bool called = false;
    ServiceCallbackQueue::PostToCurrent([&] { called = true; });
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Contains("no running game"));
}

}  // namespace
