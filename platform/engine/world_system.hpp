#pragma once

namespace platform {

class World;

// A per-world service that takes part in the frame (tweens, gestures, SDK event queues).
// The world creates each kind once, on first use (World::Get<T>()), and calls the hooks of
// all systems in creation order. Order inside a frame:
//   input queued -> FrameStarted (all systems) -> BeforeUpdate -> Start/Update of
//   components -> AfterUpdate
//   -> LateUpdate of components -> AfterLateUpdate -> scene loads -> release -> draw
class WorldSystem {
  public:
    virtual ~WorldSystem() = default;
    // Before anything else of the frame, for every system, so that no system's
    // BeforeUpdate runs ahead of another system's start of frame.
    virtual void FrameStarted(World&) {}
    virtual void BeforeUpdate(World&) {}
    virtual void AfterUpdate(World&) {}
    virtual void AfterLateUpdate(World&) {}
};

}  // namespace platform
