/*
 * Drives a view's show and hide moves. The public calls end up in Move, which picks a start and an
 * end pose and then either jumps to the end or starts a tween. Each tween step blends the two
 * poses and hands the result to ApplyPose, and Finish settles the state and fires the ending
 * callback. pose_ keeps the last pose applied and visibility_ the share of time travelled, so a
 * move that is turned back starts from where the view stands. move_ numbers the moves, so that one
 * overtaken by another can tell and stop.
 */
#include "platform/ui/view.hpp"

#include <algorithm>

#include "platform/engine/camera.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/tween/ease.hpp"
#include "platform/tween/tween_runner.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {

const char* ViewStateName(ViewState state) {
    switch (state) {
        case ViewState::Visible:
            return "Visible";
        case ViewState::Hidden:
            return "Hidden";
        case ViewState::Showing:
            return "Showing";
        case ViewState::Hiding:
            return "Hiding";
    }
    return "?";
}

// Const over mutable fields because state() may be asked before Awake has run. The first call
// fixes the state from visibleAtStart; changing that field afterwards has no effect.
void View::Initialise() const {
    if (initialised_) return;
    initialised_ = true;
    state_ = visibleAtStart ? ViewState::Visible : ViewState::Hidden;
}

ViewState View::state() const {
    Initialise();
    return state_;
}

bool View::IsVisible() const {
    const ViewState s = state();
    return s == ViewState::Visible || s == ViewState::Showing;
}

void View::Show(bool fireCallbacks) {
    Move(true, fireCallbacks, false);
}
void View::Hide(bool fireCallbacks) {
    Move(false, fireCallbacks, false);
}
void View::ShowInstantly(bool fireCallbacks) {
    Move(true, fireCallbacks, true);
}
void View::HideInstantly(bool fireCallbacks) {
    Move(false, fireCallbacks, true);
}

void View::Toggle(bool fireCallbacks) {
    if (IsVisible())
        Hide(fireCallbacks);
    else
        Show(fireCallbacks);
}

void View::Awake() {
    Initialise();
    RectTransform::Require(gameObject());
}

// Only Hidden sends the object back to inactive. Move sets Showing before it activates the object,
// so a real Show passes through here untouched.
void View::OnEnable() {
    Initialise();
    if (state_ == ViewState::Hidden) gameObject().SetActive(false);
}

// The tween's callbacks capture this, so the tween must not outlive the view.
void View::OnDestroy() {
    tween_.Kill();
}

// t is not clamped: an ease that overshoots carries offset and scale past the target. From scale
// 0.9 to 1, t = 1.1 gives 1.01. Alpha is clamped later, in ApplyPose.
View::Pose View::Blend(const Pose& a, const Pose& b, float t) {
    return {a.alpha + (b.alpha - a.alpha) * t, a.offset + (b.offset - a.offset) * t,
            a.scale + (b.scale - a.scale) * t};
}

void View::ApplyPose(const Pose& pose) {
    GameObject& object = gameObject();
    alpha_ = std::clamp(pose.alpha, 0.0f, 1.0f);
    // Only what the animations use is touched, so a view that merely fades leaves its
    // object's scale and offset to others.
    if (pose.offset != pose_.offset)
        if (RectTransform* rect = object.GetComponent<RectTransform>())
            rect->SetAnimationOffset(pose.offset);
    // The old pose counts too: when the scale comes back to 1, this last write puts the rest scale
    // back. The z scale stays at its rest value.
    if (pose.scale != 1 || pose_.scale != 1)
        object.SetLocalScale({restScale_.x * pose.scale, restScale_.y * pose.scale, restScale_.z});
    // Stored last, since the checks above compare the new pose with the previous one.
    pose_ = pose;
}

// Builds the pose at the far end of an animation: the start of a show or the end of a hide. Parts
// the animation does not use keep their rest values.
View::Pose View::MovedPose(const ViewAnimation& animation) {
    Pose pose;
    pose.alpha = animation.fade ? 0.0f : 1.0f;
    pose.scale = animation.scale ? animation.scaleFrom : 1.0f;
    if (animation.slide == SlideEdge::None) return pose;
    Vec2 delta;
    const Vec2 direction = animation.slide == SlideEdge::Left    ? Vec2{-1, 0}
                           : animation.slide == SlideEdge::Right ? Vec2{1, 0}
                           : animation.slide == SlideEdge::Top   ? Vec2{0, 1}
                                                                 : Vec2{0, -1};
    GameObject& object = gameObject();
    RectTransform* rect = object.GetComponent<RectTransform>();
    // Without a RectTransform there is nothing to measure, so a distance of 0 then gives no slide.
    if (animation.slideDistance > 0 || !rect) {
        delta = direction * std::max(animation.slideDistance, 0.0f);
    } else {
        // Just beyond the edge, measured from where the view is at rest.
        const Pose saved = pose_;
        // The rectangle has to be measured without the current offset and scale, so the rest pose
        // is applied for the measurement and the saved one put back.
        ApplyPose(Pose{});
        const Rect r = rect->WorldRect();
        ApplyPose(saved);
        // With x = 100 and width 300, Left gives -400, which brings the right edge to 0. The
        // clamps to 0 keep a view that already lies beyond the edge from being pulled back in: x =
        // -500 with the same width would give +200 and becomes 0.
        switch (animation.slide) {
            case SlideEdge::Left:
                delta = {std::min(0.0f, -(r.x + r.width)), 0};
                break;
            case SlideEdge::Right:
                delta = {std::max(0.0f, Camera::ReferenceWidth - r.x), 0};
                break;
            case SlideEdge::Top:
                delta = {0, std::max(0.0f, Camera::ReferenceHeight - r.y)};
                break;
            default:
                delta = {0, std::min(0.0f, -(r.y + r.height))};
                break;
        }
    }
    // The offset lives in the parent's units.
    if (const GameObject* parent = object.parent()) {
        // Converting two points and subtracting cancels the parent's position and leaves its
        // rotation and scale: under an unrotated parent scaled by 2, a delta of 400 becomes 200.
        const Vec3 origin = object.position();
        delta = (parent->InverseTransformPoint(origin + Vec3(delta)) -
                 parent->InverseTransformPoint(origin))
                    .xy();
    }
    pose.offset = delta;
    return pose;
}

void View::Move(bool show, bool fireCallbacks, bool instant) {
    Initialise();
    GameObject& object = gameObject();
    // Already shown or on its way: nothing fires, but an object that was deactivated from outside
    // is made active again.
    if (show && (state_ == ViewState::Visible || state_ == ViewState::Showing)) {
        if (!object.activeSelf()) object.SetActive(true);
        return;
    }
    if (!show && (state_ == ViewState::Hidden || state_ == ViewState::Hiding)) return;

    // Taking a new number makes any earlier move stale, both for its Finish and for a Move still
    // waiting on its listeners.
    const unsigned move = ++move_;
    tween_.Kill();
    RectTransform::Require(object);
    const ViewAnimation& animation = show ? showAnimation : hideAnimation;
    Pose from = pose_;
    Pose to;
    // A turned-back move skips this block: it keeps its current pose as the start, and the rest
    // scale taken when the first move began.
    if (state_ == ViewState::Hidden || state_ == ViewState::Visible) {
        // From rest: the scale at rest is whatever the object has now.
        if (pose_.scale == 1) restScale_ = object.localScale();
        visibility_ = state_ == ViewState::Visible ? 1.0f : 0.0f;
        ApplyPose(Pose{});
        from = show ? MovedPose(animation) : Pose{};
    }
    if (!show) to = MovedPose(animation);
    // The state must change before SetActive below, or OnEnable would still see Hidden and
    // deactivate the object again. The start pose is also applied first, so the view does not
    // become active in its rest pose.
    state_ = show ? ViewState::Showing : ViewState::Hiding;
    fire_ = fireCallbacks;
    ApplyPose(from);
    if (show && !object.activeSelf()) object.SetActive(true);
    if (fire_) {
        (show ? onShow : onHide).Invoke();
        if (move != move_ || IsDestroyed()) return;  // a listener made another move
    }

    // Only the way still to go is timed. With a duration of 0.4 s and visibility 0.25, a hide
    // takes 0.1 s and a show 0.3 s.
    const float seconds = animation.duration * (show ? 1 - visibility_ : visibility_);
    // Written as a negation so that NaN also jumps, along with zero and negative durations.
    if (instant || !(seconds > 0)) {
        ApplyPose(to);
        Finish(move);
        return;
    }
    Ease ease = Ease::OutCubic;
    if (!EaseFromName(animation.ease, &ease) && !warnedEase_) {
        warnedEase_ = true;
        LogWarning("View '" + object.Path() + "': unknown ease '" + animation.ease +
                   "'; using OutCubic");
    }
    // The tween itself runs linearly and the ease is applied to the pose alone. visibility_ thus
    // measures time rather than eased distance, which the duration of a turned-back move relies
    // on.
    const float startVisibility = visibility_;
    tween_ = world()
                 .Get<TweenRunner>()
                 .FromTo<float>(
                     Ref<Object>(this),
                     [this, from, to, ease, show, startVisibility](float t) {
                         ApplyPose(Blend(from, to, ApplyEase(ease, t)));
                         visibility_ = show ? startVisibility + (1 - startVisibility) * t
                                            : startVisibility * (1 - t);
                     },
                     0.0f, 1.0f, seconds)
                 .SetEase(Ease::Linear)
                 .SetRealTime(true)
                 .OnComplete([this, move] { Finish(move); });
}

void View::Finish(unsigned move) {
    // A move that has been overtaken must not settle the state of its successor.
    if (move != move_) return;
    if (state_ == ViewState::Showing) {
        state_ = ViewState::Visible;
        visibility_ = 1;
        ApplyPose(Pose{});
        if (fire_) onShown.Invoke();
    } else if (state_ == ViewState::Hiding) {
        // Hidden is set before the rest pose brings alpha back to 1: HidesSubtree reads the state,
        // so the view does not reappear at full alpha.
        state_ = ViewState::Hidden;
        visibility_ = 0;
        // Back to rest while inactive, so the object reads its normal size and place.
        ApplyPose(Pose{});
        gameObject().SetActive(false);
        if (fire_) onHidden.Invoke();
    }
}

}  // namespace platform
