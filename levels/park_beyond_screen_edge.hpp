#pragma once

#include "platform/engine/component.hpp"

// Parks its UI rectangle just past the screen's right edge when the level starts, whatever
// the screen's width (a phone shows the reference width, a desktop window much more), so that
// only what sticks out of the rectangle (a nose, a wing tip) peeks in.
class ParkBeyondScreenEdge : public platform::Component {
  public:
    // World units between the screen's right edge and the rectangle's left side. Default 20.
    float gap = 20;

    void Start() override;
};
