#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/tween/tween.hpp"

namespace platform {
class Dial;
class UiAnimation;
}  // namespace platform
class LevelBase;

// A dial let go at an angle that did not count eases back upright (to the nearest whole
// turn) over `seconds`, with `wobble` played as it starts, so the player sees the turn was not
// enough instead of a picture left tilted in silence. Bound to the dial's release after the
// level's own check; decides nothing, and once `level` has passed it leaves the dial alone.
class DialSettle : public platform::Component {
    PLATFORM_COMPONENT(DialSettle, platform::Component)
  public:
    platform::Ref<platform::Dial> dial;
    platform::Ref<LevelBase> level;
    platform::Ref<platform::UiAnimation> wobble;  // optional
    // Seconds of game time the way back takes. Default 0.45.
    float seconds = 0.45f;

    // The dial was let go: back to upright unless the level has passed or it is upright
    // already. A finger that catches the dial on its way back stops the way back.
    void Settle();

    void OnDestroy() override { back_.Kill(); }

  private:
    platform::Tween back_;
};
