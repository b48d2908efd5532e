#pragma once

#include "platform/engine/component_type.hpp"

namespace platform {

class GameObject;

// What a component does to every graphic and control on its object and below it. A graphic
// multiplies the alphas of all effects on itself and its ancestors; a control takes input
// only when every effect above it allows it; a graphic is hit by fingers only when every
// effect above it lets raycasts through. Implemented by CanvasGroup (the configurable one),
// View (fades while animating, ignores fingers while hiding) and UiSelectable (dims itself
// and its label while not interactable). Only enabled, live components count.
class GroupEffect {
    PLATFORM_MIXIN(GroupEffect)

    virtual ~GroupEffect() = default;
    // Multiplies the alpha of everything below, 0..1.
    virtual float GroupAlpha() const { return 1; }
    // False: controls below ignore fingers (they still block what lies under them).
    virtual bool GroupInteractable() const { return true; }
    // False: graphics below are not hit at all; fingers reach what lies under them.
    virtual bool GroupBlocksRaycasts() const { return true; }
};

// The combined effect on one object: its own effects and those of all its ancestors.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateOf(const GameObject& object);

}  // namespace platform
