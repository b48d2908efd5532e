#include "ui/rotate_object.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/engine/world.hpp"
#include "platform/tween/ease.hpp"
#include "platform/tween/tween_runner.hpp"

void RotateObject::OnEnable() {
    platform::TweenRunner& tweens = world().Get<platform::TweenRunner>();
    const platform::Ref<platform::GameObject> object(&gameObject());
    tweens.Kill(object);
    gameObject().SetLocalRotation(0);
    // Pure decoration: still for a player who asked for less motion.
    if (world().Screen().reduceMotion) return;
    // Degrees are counter-clockwise, so a clockwise turn heads for -360.
    tweens
        .FromTo<float>(
            object,
            [object](float degrees) {
                if (object) object->SetLocalRotation(degrees);
            },
            0.0f, isRight ? -360.0f : 360.0f, time)
        .SetEase(platform::Ease::Linear)
        .SetLoops(-1, platform::LoopType::Restart);
}
