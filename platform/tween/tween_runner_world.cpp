#include "platform/engine/world.hpp"
#include "platform/tween/tween_runner.hpp"

namespace platform {

void TweenRunner::FrameStarted(World& world) {
    BeginFrame();
    worldFrame_ = world.time().frameCount;
}

void TweenRunner::AfterUpdate(World& world) {
    const FrameTime& time = world.time();
    // A runner made during this frame (on first use, after the systems' FrameStarted) holds
    // only tweens made in this frame, after its clock advanced: they start next frame.
    if (worldFrame_ != time.frameCount) return;
    Update(time.deltaTime, time.unscaledDeltaTime);
}

}  // namespace platform
