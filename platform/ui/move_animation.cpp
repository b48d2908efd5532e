/*
 * Tweens the object's local position from where it is to `offset` away, through the world's
 * TweenRunner. One handle, tween_, stands for the move: Play kills the old one before it starts
 * another, and Stop, IsPlaying and OnDisable use the same handle.
 */
#include "platform/ui/move_animation.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/tween/ease.hpp"
#include "platform/tween/tween_runner.hpp"

namespace platform {

void MoveAnimation::Play() {
    tween_.Kill();
    Ease curve = kDefaultEase;
    if (!EaseFromName(ease, &curve))
        LogWarning("MoveAnimation on \"" + gameObject().name() + "\": unknown ease \"" + ease +
                   "\", using OutQuad");
    GameObject* object = &gameObject();
    const Vec3 start = object->localPosition();
    // Fixed at the start: replaying a move of 100 at its halfway point ends at 150.
    const Vec3 end{start.x + offset.x, start.y + offset.y, start.z};
    tween_ = world()
                 .Get<TweenRunner>()
                 .To(
                     Ref<Object>(this), [object] { return object->localPosition(); },
                     [object](Vec3 position) { object->SetLocalPosition(position); }, end,
                     duration > 0 ? duration : 0.0f)
                 .SetEase(curve)
                 .SetRealTime(realTime)
                 .OnComplete([this] { onFinished.Invoke(); });
}

}  // namespace platform
