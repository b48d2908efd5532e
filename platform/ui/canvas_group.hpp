#pragma once

#include "platform/engine/component.hpp"
#include "platform/ui/group_effect.hpp"

namespace platform {

// Fades and locks a whole part of the UI at once: everything on this object and below it.
class CanvasGroup : public Component, public GroupEffect {
    PLATFORM_COMPONENT(CanvasGroup, Component, GroupEffect)
  public:
    // Multiplies the alpha of every graphic below, 0..1 (values outside are clamped). Default 1.
    float alpha = 1;
    // False: buttons, toggles and steppers below ignore fingers (and look as usual). Default true.
    bool interactable = true;
    // False: fingers go through everything below, as if it were not there. Default true.
    bool blocksRaycasts = true;

    float GroupAlpha() const override { return alpha < 0 ? 0 : alpha > 1 ? 1 : alpha; }
    bool GroupInteractable() const override { return interactable; }
    bool GroupBlocksRaycasts() const override { return blocksRaycasts; }
};

}  // namespace platform
