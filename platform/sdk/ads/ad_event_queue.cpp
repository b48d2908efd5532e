/*
 * Guards one list with a mutex, so posting and draining can't interleave.
 */
#include "platform/sdk/ads/ad_event_queue.hpp"

#include <utility>

namespace platform {

void AdEventQueue::Post(platform::Function<void()> call) {
    if (!call) return;
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

std::vector<platform::Function<void()>> AdEventQueue::TakeAll() {
    std::lock_guard lock(mutex_);
    std::vector<platform::Function<void()>> taken;
    // The swap keeps the lock short; the taken calls run after it is released and may post again.
    taken.swap(calls_);
    return taken;
}

std::size_t AdEventQueue::Size() const {
    std::lock_guard lock(mutex_);
    return calls_.size();
}

}  // namespace platform
