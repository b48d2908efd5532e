#include "platform/sdk/ads/ad_event_queue.hpp"

#include <utility>

namespace platform {

void AdEventQueue::Post(std::function<void()> call) {
    if (!call) return;
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

std::vector<std::function<void()>> AdEventQueue::TakeAll() {
    std::lock_guard lock(mutex_);
    std::vector<std::function<void()>> taken;
    taken.swap(calls_);
    return taken;
}

std::size_t AdEventQueue::Size() const {
    std::lock_guard lock(mutex_);
    return calls_.size();
}

}  // namespace platform
