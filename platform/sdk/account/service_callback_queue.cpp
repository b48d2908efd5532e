#include "platform/sdk/account/service_callback_queue.hpp"

#include <utility>

#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"

namespace platform {

void ServiceCallbackQueue::Post(World& world, platform::Function<void()> callback,
                                float delaySeconds) {
    if (!callback) return;
    const FrameTime& time = world.time();
    const double delay = delaySeconds > 0 ? delaySeconds : 0;
    world.Get<ServiceCallbackQueue>().entries_.push_back(
        {std::move(callback), time.frameCount, time.unscaledTime + delay});
}

void ServiceCallbackQueue::PostToCurrent(platform::Function<void()> callback, float delaySeconds) {
    World* world = World::CurrentOrNull();
    if (!world) {
        LogError("[DemoServices] no running game to deliver a result to; it is dropped");
        return;
    }
    Post(*world, std::move(callback), delaySeconds);
}

void ServiceCallbackQueue::BeforeUpdate(World& world) {
    const FrameTime& time = world.time();
    // Take the due ones out first: callbacks may post more, which must wait.
    std::vector<Entry> due;
    std::vector<Entry> waiting;
    for (Entry& entry : entries_) {
        // 1 us of slack, so that a delay made of whole frames is reached in its last frame.
        if (entry.postedFrame < time.frameCount && entry.dueTime <= time.unscaledTime + 1e-6)
            due.push_back(std::move(entry));
        else
            waiting.push_back(std::move(entry));
    }
    entries_ = std::move(waiting);
    for (Entry& entry : due) entry.callback();
}

}  // namespace platform
