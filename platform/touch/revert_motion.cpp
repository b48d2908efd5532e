/*
 * Moves the object towards its recorded home, covering a share of the remaining distance each
 * frame while reverting_ is set. A glide stopped short sets interrupted_, which keeps a selection
 * from recording the stopping place as home; arriving or recording a home clears it.
 */
#include "platform/touch/revert_motion.hpp"

#include <cmath>

#include "platform/engine/game_object.hpp"
#include "platform/engine/world.hpp"
#include "platform/touch/touch_selectable.hpp"

namespace platform {
namespace {

// Closer than this (world units) counts as home.
constexpr float ArriveDistance = 0.5f;

}  // namespace

void RevertMotion::Revert() {
    if (!hasHome_) RecordHome();
    reverting_ = true;
    interrupted_ = false;
    // With damping 0 the factor in Update would be 1 and the object would never move; below 0 it
    // would move away from home.
    if (damping <= 0) Arrive();
}

void RevertMotion::Stop() {
    if (!reverting_) return;
    reverting_ = false;
    interrupted_ = true;
}

void RevertMotion::RecordHome() {
    home_ = gameObject().position();
    hasHome_ = true;
    interrupted_ = false;
}

void RevertMotion::Listen() {
    // Both OnEnable and Start call this; the check keeps the listener from being added twice.
    if (selectable_) return;
    selectable_ = GetComponent<TouchSelectable>();
    if (selectable_) selectable_->onSelected.AddListener(this, &RevertMotion::HandleSelected);
}

void RevertMotion::OnEnable() {
    Listen();
}

void RevertMotion::Start() {
    Listen();
    if (!hasHome_) RecordHome();
}

void RevertMotion::OnDisable() {
    if (selectable_) selectable_->onSelected.RemoveListener(this, &RevertMotion::HandleSelected);
    selectable_.reset();
}

void RevertMotion::HandleSelected() {
    // Whoever stops the glide first (this, or the game's own selection listener) leaves
    // interrupted_ set, so a caught glide never moves the home.
    Stop();
    if (recordOnSelect && !interrupted_) RecordHome();
}

void RevertMotion::Update() {
    if (!reverting_) return;
    GameObject& object = gameObject();
    const Vec3 position = object.position();
    const float dt = world().time().unscaledDeltaTime;
    // The exponential makes the glide independent of the frame rate: at damping 10, two steps of
    // 0.05 s keep 0.61 x 0.61 = 0.37 of the distance, as does one step of 0.1 s.
    const float keep = std::exp(-damping * dt);
    const Vec3 next = home_ + (position - home_) * keep;
    if ((next - home_).Length() <= ArriveDistance) {
        Arrive();
        return;
    }
    object.SetPosition(next);
}

void RevertMotion::Arrive() {
    gameObject().SetPosition(home_);
    // Cleared before the listeners run, so a Revert() called from onArrived is not cancelled
    // afterwards.
    reverting_ = false;
    interrupted_ = false;
    onArrived.Invoke();
}

}  // namespace platform
