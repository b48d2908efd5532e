#pragma once

#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/vec3.hpp"
#include "platform/touch/finger.hpp"

namespace platform {

class GameObject;
class TouchSelectable;

// Finds what a dragged object is dropped on. When the finger that selected the object (the
// TouchSelectable on the same object) is lifted, it looks for the topmost touch target under
// the finger, leaving out the object itself and its children, and raises onDropped with it
// before the selectable's onDeselected of the same release. A cancelled finger drops nothing.
//
// A release over no drop spot raises onMissed instead (a dragged object let go in the wrong
// place). Switch it off with SetEnabled(false): releases then raise neither, so several queries
// with different tags on one object can take turns.
class DropQuery : public Component {
    PLATFORM_COMPONENT(DropQuery, Component)
  public:
    // Only objects with this tag are drop spots (others are looked through); empty (default):
    // any touch target.
    std::string requiredTag;

    // The object dropped on, alive when the notification starts.
    Event<GameObject*> onDropped;
    // Released over no drop spot, at the same moment onDropped would have been raised.
    Event<> onMissed;

    // The drop spot for this object under the point (world units), or nullptr.
    GameObject* TargetAt(Vec3 worldPoint) const;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    void Listen();
    void HandleRelease(const Finger& finger);

    Ref<TouchSelectable> selectable_;
};

}  // namespace platform
