/*
 * Plays one attention move at a time by running a linear 0 to 1 tween through Pose. Play records
 * the rest pose, and each frame is computed from that record, not from the frame before, so errors
 * do not add up. Rest puts the object back on completion, on Stop and before a restart.
 */
#include "platform/ui/ui_animation.hpp"

#include <cmath>
#include <numbers>

#include "platform/engine/game_object.hpp"
#include "platform/engine/world.hpp"
#include "platform/tween/tween_runner.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {
namespace {
constexpr float Pi = std::numbers::pi_v<float>;
}

float UiAnimation::Strength() const {
    if (strength > 0) return strength;
    switch (kind) {
        case UiAnimationKind::PunchScale:
            return 0.2f;
        case UiAnimationKind::Shake:
            return 24;
        case UiAnimationKind::Pulse:
            return 0.08f;
        case UiAnimationKind::Hop:
            return 60;
    }
    return 0;
}

void UiAnimation::Play() {
    // An endless loop is decoration; a player who asked for less motion gets it at rest.
    if (loops < 0 && world().Screen().reduceMotion) return;
    if (!restartWhilePlaying && IsPlaying()) return;
    GameObject& object = gameObject();
    // A restart finds the object displaced; it must return to rest before the capture below, or
    // the displacement would become the new rest.
    if (posed_) {
        tween_.Kill();
        Rest();
    }
    restScale_ = object.localScale();
    const RectTransform* rect = object.GetComponent<RectTransform>();
    restOffset_ = rect ? rect->animationOffset() : object.localPosition().xy();
    posed_ = true;
    // Rest picks scale or offset by this copy, so changing kind during a play still restores what
    // was moved.
    playing_ = kind;
    tween_ = world()
                 .Get<TweenRunner>()
                 .FromTo<float>(
                     Ref<Object>(this), [this](float t) { Pose(t); }, 0.0f, 1.0f,
                     duration > 0 ? duration : 0.0f)
                 .SetEase(Ease::Linear)
                 .SetLoops(loops == 0 ? 1 : loops)
                 .SetRealTime(true)
                 .OnComplete([this] {
                     // Rest comes first, so onFinished listeners find the object back in place.
                     Rest();
                     onFinished.Invoke();
                 });
    onStarted.Invoke();
}

void UiAnimation::Stop() {
    tween_.Kill();
    if (posed_) Rest();
}

void UiAnimation::OnEnable() {
    if (playOnEnable) Play();
}

void UiAnimation::Place(Vec2 offset) {
    GameObject& object = gameObject();
    if (RectTransform* rect = object.GetComponent<RectTransform>())
        rect->SetAnimationOffset(offset);
    else
        object.SetLocalPosition({offset.x, offset.y, object.localPosition().z});
}

void UiAnimation::Pose(float t) {
    const float a = Strength();
    if (playing_ == UiAnimationKind::Shake) {
        // Four swings fading linearly to zero: with strength 24 the offset is 22.5 at t = 1/16.
        Place(restOffset_ + Vec2{a * std::sin(2 * Pi * 4 * t) * (1 - t), 0});
        return;
    }
    if (playing_ == UiAnimationKind::Hop) {
        // Up fast, down with a little hang at the top: a parabola over the cycle.
        Place(restOffset_ + Vec2{0, a * 4 * t * (1 - t)});
        return;
    }
    GameObject& object = gameObject();
    // The punch overshoots both ways: at strength 0.2 it is about 1.17 at t = 1/6 and 0.9 at t =
    // 1/2. The pulse only swells, to 1.08 at t = 1/2 by default.
    const float s = playing_ == UiAnimationKind::PunchScale ? 1 + a * std::sin(3 * Pi * t) * (1 - t)
                                                            : 1 + a * std::sin(Pi * t);
    object.SetLocalScale({restScale_.x * s, restScale_.y * s, restScale_.z});
}

void UiAnimation::Rest() {
    posed_ = false;
    if (Moves())
        Place(restOffset_);
    else
        gameObject().SetLocalScale(restScale_);
}

}  // namespace platform
