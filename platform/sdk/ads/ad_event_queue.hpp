#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "platform/engine/function.hpp"

namespace platform {

// The ad network's queue of listener calls waiting for main-thread delivery, in the order
// the events happened. Post may be called from any thread.
class AdEventQueue {
  public:
    void Post(platform::Function<void()> call);
    // Everything posted so far, oldest first; the queue is empty afterwards.
    std::vector<platform::Function<void()>> TakeAll();
    std::size_t Size() const;

  private:
    mutable std::mutex mutex_;
    std::vector<platform::Function<void()>> calls_;
};

}  // namespace platform
