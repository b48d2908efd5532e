#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/vec3.hpp"

namespace platform {
class TouchSelectable;
}

// Measures how far a finger dragged its object: when the TouchSelectable on the same object
// lets go, it reports the straight-line distance between where the object was picked up and
// where it is now. A tap reports 0.
class DragDistance : public platform::Component {
    PLATFORM_COMPONENT(DragDistance, platform::Component)
  public:
    // The selection ended; the argument is the distance in world units (reference units).
    platform::Event<float> onDragged;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    void Listen();
    void HandleSelected();
    void HandleDeselected();

    platform::Ref<platform::TouchSelectable> selectable_;
    platform::Vec3 pickedUpAt_;
};
