#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/vec3.hpp"

namespace platform {

class TouchSelectable;

// Takes an object back to where it was picked up. It records the object's world position (its
// home) when it starts and, with recordOnSelect, each time the TouchSelectable on the same
// object is selected while the object is at rest. Revert() glides the object home with
// damping; a new selection or Stop() halts the glide where it is. A selection that catches a
// glide keeps the old home, so the next Revert() still goes back there.
//
// The glide runs in the component's Update, in real time (it goes on while the game is
// paused, as the gestures do).
class RevertMotion : public Component {
    PLATFORM_COMPONENT(RevertMotion, Component)
  public:
    // How fast the glide closes in: the remaining distance shrinks by e^(-damping x seconds).
    // Default 10 (about 95% of the way in 0.3 s). Zero or less jumps home at once.
    float damping = 10;
    // Record the home again when selected at rest. Default true.
    bool recordOnSelect = true;

    // The glide reached home.
    Event<> onArrived;

    void Revert();
    void Stop();
    // Takes the object's current world position as its home.
    void RecordHome();
    bool IsReverting() const { return reverting_; }
    Vec3 Home() const { return home_; }

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    void Listen();
    void HandleSelected();
    void Arrive();

    Ref<TouchSelectable> selectable_;
    Vec3 home_;
    bool hasHome_ = false;
    bool reverting_ = false;
    bool interrupted_ = false;  // a glide was stopped short and has not reached home since
};

}  // namespace platform
