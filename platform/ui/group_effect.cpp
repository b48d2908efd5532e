/*
 * Walks from an object up through its parents and folds the effects of enabled, live components
 * into one state. Alphas multiply, while a single false turns a flag off for good.
 */
#include "platform/ui/group_effect.hpp"

#include "platform/engine/component_cast.hpp"
#include "platform/engine/game_object.hpp"

namespace platform {

GroupState GroupStateOf(const GameObject& object) {
    GroupState state;
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
            const Component* component = o->ComponentAt(i);
            if (component->IsDestroyed() || !component->enabled()) continue;
            const auto* effect = ComponentCast<const GroupEffect>(component);
            if (!effect) continue;
            state.alpha *= effect->GroupAlpha();
            state.interactable = state.interactable && effect->GroupInteractable();
            state.blocksRaycasts = state.blocksRaycasts && effect->GroupBlocksRaycasts();
        }
    }
    // Clamped once, after the whole product: factors 2 and 0.25 give 0.5, where clamping each one
    // first would give 0.25.
    if (state.alpha < 0) state.alpha = 0;
    if (state.alpha > 1) state.alpha = 1;
    return state;
}

}  // namespace platform
