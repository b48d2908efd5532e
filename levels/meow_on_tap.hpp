#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace platform {
class UiAnimation;
}

// A cat of a level's picture that answers a touch: a little jump and a meow, with a light
// haptic. Only a reaction: it gives the level no verdict.
class MeowOnTap : public platform::Component {
    PLATFORM_COMPONENT(MeowOnTap, platform::Component)
  public:
    platform::Ref<platform::UiAnimation> hop;  // the jump to play (template); none: no jump

    // Bound to the cat's button: plays `hop`, SoundList::meow (silent while effects are off)
    // and haptic level 0 (nothing while vibration is off).
    void Meow();
};
