#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/vec3.hpp"

// Keeps its object's local position inside a box, every frame after the drags have moved it:
// a cat dragged along the floor stays on the floor and in the picture instead of floating up
// the wall or off the stage's edge. Pulled past the box, it slides along the box's side.
class KeepInBox : public platform::Component {
    PLATFORM_COMPONENT(KeepInBox, platform::Component)
  public:
    platform::Vec3 min{0, 0, 0};  // lowest local x and y allowed (z is left alone)
    platform::Vec3 max{0, 0, 0};  // highest local x and y allowed

    void LateUpdate() override;
};
