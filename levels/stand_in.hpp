#pragma once

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"

// Holds a place on screen until the real thing shows: this object stays active until any of
// `realOnes` is active, then goes inactive for good (checked every frame). For a level whose
// title comes a moment after the level, so that the player reads it from the first frame.
class StandIn : public platform::Component {
    PLATFORM_COMPONENT(StandIn, platform::Component)
  public:
    std::vector<platform::Ref<platform::GameObject>> realOnes;

    void Update() override;
};
