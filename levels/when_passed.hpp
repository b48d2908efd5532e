#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/ref.hpp"

class LevelBase;

// Tells the template when `level` has passed, in the frame after, once: for a little motion
// that celebrates the answer under the correct mark (the plane takes off) before the card.
class WhenPassed : public platform::Component {
    PLATFORM_COMPONENT(WhenPassed, platform::Component)
  public:
    platform::Ref<LevelBase> level;  // template data; none never fires
    platform::Event<> onPassed;      // fires once

    void Update() override;

  private:
    bool fired_ = false;
};
