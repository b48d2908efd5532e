#pragma once

#include <functional>
#include <optional>

#include "platform/engine/function.hpp"
#include "platform/engine/rect.hpp"
#include "platform/engine/vec3.hpp"

namespace platform {

class GameObject;
class World;
struct Finger;

// Which object a finger touches. Touch targets are the active objects that carry an enabled
// TouchCollider or a touch component that takes touches (TouchSelectable, Dial, TapSequence,
// PinchScale, a HoldDetector or IdleTimer bound to its object). Their shape is their enabled
// colliders or, when they have no collider at all, the bounds their other components report
// (a UI rectangle, an image).
//
// Picking goes topmost first: in reverse hierarchy order, which is reverse draw order, so the
// object drawn last (on top) wins. Objects that are not touch targets neither take nor hide
// touches.
class TouchPicker {
  public:
    static bool IsTouchTarget(const GameObject& object);
    // True when the object's touch shape contains the point (world units).
    static bool ShapeContains(const GameObject& object, Vec3 worldPoint);
    // The topmost touch target containing the point that `accept` (when given) lets through;
    // nullptr when there is none.
    static GameObject* TopmostAt(
        const World& world, Vec3 worldPoint,
        const platform::Function<bool(const GameObject&)>& accept = nullptr);
    // True when the finger was pressed on `object` or on something inside it.
    static bool PressedOn(const Finger& finger, const GameObject& object);

    // The bounds that the object's enabled components other than colliders report: whether one
    // of them contains the point, and their union (nullopt when none reports any).
    static bool ReportedBoundsContain(const GameObject& object, Vec3 worldPoint);
    static std::optional<Rect> ReportedBounds(const GameObject& object);
};

}  // namespace platform
