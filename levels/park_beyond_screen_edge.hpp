#pragma once

#include "platform/engine/component.hpp"

// Parks its UI rectangle just past the right edge of what the game draws when the level
// starts (a phone's screen edge, or the edge of the game's column in a wide window), so that
// only what sticks out of the rectangle (a nose, a wing tip) peeks in.
class ParkBeyondScreenEdge : public platform::Component {
    PLATFORM_COMPONENT(ParkBeyondScreenEdge, platform::Component)
  public:
    // World units between that right edge and the rectangle's left side. Default 20.
    float gap = 20;

    void Start() override;
};
