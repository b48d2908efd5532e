#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/vec3.hpp"

// Turns a decoration endlessly about its own axis, starting from an unrotated pose each
// time it is enabled.
class RotateObject : public platform::Component {
    PLATFORM_COMPONENT(RotateObject, platform::Component)
  public:
    platform::Vec3 rot{0, 0, 1};  // not used by the rotation
    float time = 2;               // seconds per full turn
    bool isRight = false;         // true: clockwise on screen; false: counter-clockwise

    // Stops the object's running tweens (not completing them), resets its rotation and
    // starts a linear turn through 360 degrees every `time` seconds, repeated without end;
    // where the screen asks for reduced motion it stays unrotated.
    void OnEnable() override;
};
