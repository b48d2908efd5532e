#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

class LevelBase;

// Hides its object in the frame after `level` has passed: for a piece that the answer's
// picture shows in its new place (the ball that the hole now holds), so it is not seen twice.
class GoneWhenPassed : public platform::Component {
    PLATFORM_COMPONENT(GoneWhenPassed, platform::Component)
  public:
    platform::Ref<LevelBase> level;  // template data; none hides nothing

    void Update() override;
};
