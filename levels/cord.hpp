#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"

// A straight length of cord from `from` to `to` (say, a fixed cord end and a plug being
// dragged), drawn by the picture on this object: every frame, after things have moved, the
// object is centred between the two, turned along the line and stretched to its length (its
// height is the cord's thickness). Without both ends it stays as it is.
class Cord : public platform::Component {
    PLATFORM_COMPONENT(Cord, platform::Component)
  public:
    platform::Ref<platform::GameObject> from;
    platform::Ref<platform::GameObject> to;

    void LateUpdate() override;
};
