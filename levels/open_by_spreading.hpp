#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/vec3.hpp"
#include "platform/tween/tween.hpp"

// Something folded that two fingers spread open (an umbrella), on an object with a
// PinchScale. As soon as a pinch has grown the object to openScale times its rest size, it
// opens, once: it is back at rest size, `folded` hides, `opened` shows, the PinchScale stops,
// the "anim" sound plays and onOpened fires. A pinch that ends short of it (bind the PinchScale's
// onPinchEnded to Settle) glides back to rest.
class OpenBySpreading : public platform::Component {
    PLATFORM_COMPONENT(OpenBySpreading, platform::Component)
  public:
    // How far the spread must grow the object, as a factor of its rest scale. Default 1.4.
    float openScale = 1.4f;
    platform::Ref<platform::GameObject> folded;  // shown until it opens
    platform::Ref<platform::GameObject> opened;  // shown once it has opened
    // Fired once, when it opens.
    platform::Event<> onOpened;

    bool IsOpen() const { return isOpen_; }

    // A pinch ended: short of opening, the object glides back to its rest size.
    void Settle();

    // Takes the rest scale.
    void Awake() override;
    // Watches the scale while it is folded.
    void Update() override;

  private:
    void Open();

    platform::Vec3 restScale_{1, 1, 1};
    bool isOpen_ = false;
    platform::Tween settling_;
};
