#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/event.hpp"
#include "platform/engine/vec3.hpp"
#include "platform/touch/touch_target.hpp"

namespace platform {

// Scales the object with two fingers: the object's local scale follows the ratio of the
// fingers' distance to their distance when the pinch began (or when a finger joined or left
// it). All three axes scale by the same factor, so the object keeps its proportions. With more
// than two fingers, the two pressed first pinch.
class PinchScale : public TouchTarget {
    PLATFORM_COMPONENT(PinchScale, TouchTarget)
  public:
    // Bounds of the scale along x (its magnitude); y and z keep their proportion to x.
    // Defaults 0.1 and 10.
    float minScale = 0.1f;
    float maxScale = 10;
    // False (default): only fingers pressed on the object pinch it. True: any fingers on the
    // screen do (for small objects), subject to ignoreStartedOverUi.
    bool anywhere = false;

    // A pinch lost one of its two fingers (the usual moment to check the new size).
    Event<> onPinchEnded;

    bool IsPinching() const { return first_ != 0; }

    void Awake() override;
    void OnDisable() override;

  protected:
    void HandleFingerDown(const Finger& finger) override;
    void HandleFingerUpdate(const Finger& finger) override;
    void HandleFingerUp(const Finger& finger) override;

  private:
    // Picks the two pinching fingers and takes their distance and the scale as the new base.
    void Rebase();
    float Distance() const;

    std::vector<std::uint64_t> fingers_;  // in press order
    std::uint64_t first_ = 0;
    std::uint64_t second_ = 0;
    float baseDistance_ = 0;
    Vec3 baseScale_;
};

}  // namespace platform
