#pragma once

#include <cstdint>

#include "platform/engine/event.hpp"
#include "platform/touch/touch_target.hpp"

namespace platform {

// A dial turned with one finger: the first finger pressed on the object, twisted around the
// object's origin (its world position), turns it. The angle is in degrees, counter-clockwise
// positive (as object rotations are), and accumulates without reduction modulo 360: two full
// turns counter-clockwise read 720, one and a half turns clockwise -540.
//
// Each frame the finger's change of direction seen from the centre is added, taken the short
// way round (under half a turn per frame, which any real twist is).
class Dial : public TouchTarget {
    PLATFORM_COMPONENT(Dial, TouchTarget)
  public:
    // The current angle, degrees. Data may set a starting value.
    float angle = 0;
    // Optional bounds on the angle, degrees (used when limitAngle is set; min <= max).
    bool limitAngle = false;
    float minAngle = -180;
    float maxAngle = 180;
    // Rotate the object with the angle: its local rotation is its rotation when the dial woke
    // plus the angle. Default true.
    bool rotateObject = true;
    // A finger nearer to the centre than this (world units) has no clear direction: it does not
    // turn the dial until it moves out again. Default 10.
    float deadRadius = 10;

    // A finger changed the angle; carries the new angle.
    Event<float> onAngleChanged;
    // The finger turning the dial was lifted or cancelled.
    Event<> onReleased;

    float Angle() const { return angle; }
    // Sets the angle from code (bounded when limitAngle is set), without onAngleChanged.
    void SetAngle(float degrees);
    bool IsTurning() const { return serial_ != 0; }

    void Awake() override;
    void OnDisable() override;

  protected:
    void HandleFingerDown(const Finger& finger) override;
    void HandleFingerUpdate(const Finger& finger) override;
    void HandleFingerUp(const Finger& finger) override;

  private:
    float Bounded(float degrees) const;
    void Apply();
    // Tracks the direction of `worldPoint` from the centre; returns the change since the last
    // tracked direction (0 for the first one, or inside the dead radius).
    float Turn(Vec3 worldPoint);

    std::uint64_t serial_ = 0;
    bool hasDirection_ = false;
    float direction_ = 0;  // degrees
    float restRotation_ = 0;
};

}  // namespace platform
