#pragma once

#include "platform/engine/game_object.hpp"
#include "platform/engine/vec3.hpp"
#include "platform/engine/world.hpp"
#include "platform/tween/tween_runner.hpp"

namespace platform {

// Tweens of a scene object's own values, bound to the object: they stop, without a further
// write or callback, once the object is destroyed. Default easing; scaled time.

// Local scale from its value when the tween starts to `end`, over `seconds`.
inline Tween ScaleTo(GameObject& object, Vec3 end, float seconds) {
    GameObject* target = &object;
    return object.world().Get<TweenRunner>().To(
        Ref<Object>(target), [target] { return target->localScale(); },
        [target](Vec3 scale) { target->SetLocalScale(scale); }, end, seconds);
}

}  // namespace platform
