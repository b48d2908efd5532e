#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/event.hpp"
#include "platform/touch/touch_target.hpp"

// Answers a one-finger drag on something that does not move (an umbrella to carry over to a
// child, a cloud to push away), so that the try is never met with silence: onDragged fires
// once per press, as soon as a finger pressed on the object has travelled `distance` while
// it was the only finger on the object. A press joined by another finger on the object (a
// pinch) never counts, nor does a tap.
class DragTease : public platform::TouchTarget {
    PLATFORM_COMPONENT(DragTease, platform::TouchTarget)
  public:
    // How far the finger must travel, in world units. Default 120.
    float distance = 120;
    // A one-finger drag was seen.
    platform::Event<> onDragged;

    void OnDisable() override;

  protected:
    void HandleFingerDown(const platform::Finger& finger) override;
    void HandleFingerUpdate(const platform::Finger& finger) override;
    void HandleFingerUp(const platform::Finger& finger) override;

  private:
    struct Press {
        std::uint64_t serial = 0;
        bool counts = true;  // alone on the object so far, and not reported yet
    };
    std::vector<Press> presses_;
};
