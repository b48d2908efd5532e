#pragma once

#include <cstdint>

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/vec3.hpp"
#include "platform/touch/finger.hpp"

namespace platform {

class TouchSelectable;

// Moves the object with the finger that selected it (the TouchSelectable on the same object),
// every frame the finger is down, including the frame of its release, before any component's
// Update. The object's z stays as it is.
class DragFollow : public Component {
    PLATFORM_COMPONENT(DragFollow, Component)
  public:
    // True (default): the point where the finger grabbed the object stays under the finger;
    // false: the object's origin jumps under the finger.
    bool keepOffset = true;
    // How far (world units) the object may be pulled from where it was grabbed: 0 (default)
    // follows the finger anywhere; above 0 it hangs back as on a rubber band, each further
    // step of the finger taking it less far, never quite `reach` away.
    float reach = 0;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    void HandleFingerUpdate(const Finger& finger);

    Ref<TouchSelectable> selectable_;
    std::uint64_t following_ = 0;  // the finger whose offset is recorded
    Vec3 offset_;
    Vec3 grabbedAt_;  // the object's position when that finger took it
};

}  // namespace platform
