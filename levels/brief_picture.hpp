#pragma once

#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/tween/tween.hpp"

namespace platform {
class Image;
}

// A picture shown for a moment on the Image of the same object, then the one it replaced
// comes back: a door that opens a crack and shuts, a face that flinches. Bound from the
// template (a tap, a press).
class BriefPicture : public platform::Component {
    PLATFORM_COMPONENT(BriefPicture, platform::Component)
  public:
    std::string sprite;  // the picture shown for a moment
    // Only this picture is replaced; while the Image shows another (the door opened for real)
    // Show does nothing. Empty (default): any picture.
    std::string over;
    // Seconds of real time the picture stays. Default 0.5.
    float seconds = 0.5f;

    // Shows `sprite` (again: for `seconds` from now). The picture it replaced comes back
    // afterwards, unless something else changed the picture in the meantime.
    void Show();

  private:
    void PutBack();

    std::string replaced_;
    platform::Tween timer_;
};
