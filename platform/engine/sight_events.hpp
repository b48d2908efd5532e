#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/event.hpp"

namespace platform {

// Reports the game going out of the player's sight and coming back (Input::PushSight): the
// phone's screen switched off and on again, another app or browser tab in front and then
// left. Each event fires once, in the first frame after the change, while the component is
// enabled on an active object; a game out of sight usually runs no frames, so leaving and
// coming back then fire in the same frame, onLeft first.
class SightEvents : public Component {
    PLATFORM_COMPONENT(SightEvents, Component)
  public:
    Event<> onLeft;
    Event<> onReturned;

    void Update() override;
};

}  // namespace platform
