/*
 * Combines a component's own flag with its owner's state to decide whether it is live.
 */
#include "platform/engine/component.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/engine/world.hpp"

namespace platform {

World& Component::world() const {
    return owner_->world();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !IsDestroyed() && !destroying_ && owner_ && owner_->activeInHierarchy() &&
           !owner_->building_;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // world() dereferences owner_, so an unattached component only records the flag.
    if (owner_) world().HierarchyChanged();
    // The world is told only when the owner is built, active and not being destroyed.
    if (!owner_ || owner_->building_ || owner_->destroying_ || destroying_ ||
        !owner_->activeInHierarchy())
        return;
    if (enabled)
        world().EnableComponent(this);
    else
        world().DisableComponent(this);
}

}  // namespace platform
