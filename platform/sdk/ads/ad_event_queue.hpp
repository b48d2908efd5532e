#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// The ad network's queue of listener calls waiting for main-thread delivery, in the order
// the events happened. Post may be called from any thread.
class AdEventQueue {
  public:
    void Post(std::function<void()> call);
    // Everything posted so far, oldest first; the queue is empty afterwards.
    std::vector<std::function<void()>> TakeAll();
    std::size_t Size() const;

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> calls_;
};

}  // namespace platform
