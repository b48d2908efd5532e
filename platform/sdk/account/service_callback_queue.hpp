#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/engine/function.hpp"
#include "platform/engine/world_system.hpp"

namespace platform {

class World;

// Hands the demo services' results back to the game on the main thread, from a later frame:
// no service operation ever calls back from inside the call that started it.
//
// A callback posted during frame N, or between frames N and N+1, runs at the earliest in
// BeforeUpdate of frame N+1, and not before `delaySeconds` of the engine's real (unscaled)
// time have passed since it was posted (a stand-in for a round trip to a server). Callbacks
// that are due in the same frame run in the order they were posted; what a callback posts
// waits for a later frame. One queue per world, created on first use.
class ServiceCallbackQueue : public WorldSystem {
  public:
    // Queues `callback` on `world`'s queue. Negative delays count as 0.
    static void Post(World& world, platform::Function<void()> callback, float delaySeconds = 0);
    // The same on World::CurrentOrNull(); with no world the callback is dropped after an
    // error line (a service used before the game has started).
    static void PostToCurrent(platform::Function<void()> callback, float delaySeconds = 0);

    std::size_t PendingCount() const { return entries_.size(); }

    void BeforeUpdate(World& world) override;

  private:
    struct Entry {
        platform::Function<void()> callback;
        long postedFrame = 0;
        double dueTime = 0;  // the world's unscaled time
    };
    std::vector<Entry> entries_;
};

}  // namespace platform
