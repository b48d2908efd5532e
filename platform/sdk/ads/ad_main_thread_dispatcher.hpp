#pragma once

#include <memory>

#include "platform/engine/world_system.hpp"
#include "platform/sdk/ads/ad_event_queue.hpp"

namespace platform {

// Main-thread delivery of the ad network's listener calls: once per frame, at the start of
// the frame (FrameStarted), it runs every call queued before that frame, in the order they
// were queued. A call queued during the delivery, or later in the frame, waits for the next
// frame, so a listener always runs at least one frame after its event and never inside the
// call that caused it. Created on first use (World::Get), so nothing needs wiring.
class AdMainThreadDispatcher : public WorldSystem {
  public:
    AdMainThreadDispatcher() : queue_(std::make_shared<AdEventQueue>()) {}

    // Ads keep the queue weakly: once the world (and this system) is gone, their events are
    // dropped.
    const std::shared_ptr<AdEventQueue>& queue() const { return queue_; }

    void FrameStarted(World& world) override;

  private:
    std::shared_ptr<AdEventQueue> queue_;
};

}  // namespace platform
