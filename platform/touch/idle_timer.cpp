/*
 * Keeps the serials of the qualifying fingers down and the time at which the present quiet spell
 * began. Update measures the spell against idleTime; enabling the timer, or the release of the
 * last finger in down_, begins a new one.
 */
#include "platform/touch/idle_timer.hpp"

#include <algorithm>

#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"

namespace platform {

double IdleTimer::Now() const {
    return realTime ? world().time().unscaledTime : world().time().time;
}

float IdleTimer::QuietFor() const {
    if (!IsActiveAndEnabled() || IsTouched() || !counting_) return 0;
    return static_cast<float>(Now() - quietSince_);
}

void IdleTimer::Awake() {
    if (idleTime < 0) {
        LogWarning("IdleTimer on '" + gameObject().Path() + "' has a negative idle time: using 0");
        idleTime = 0;
    }
}

void IdleTimer::OnEnable() {
    TouchTarget::OnEnable();
    down_.clear();
    quietSince_ = Now();
    raised_ = false;
    counting_ = !afterFirstTouch;
}

void IdleTimer::OnDisable() {
    down_.clear();
    TouchTarget::OnDisable();
}

void IdleTimer::Update() {
    // A hair of slack, so that frames summing to the idle time count as reaching it.
    if (raised_ || IsTouched() || !counting_ || QuietFor() + 1e-4f < idleTime) return;
    raised_ = true;
    onIdle.Invoke();
}

void IdleTimer::HandleFingerDown(const Finger& finger) {
    if (!Admits(finger)) return;
    if (requireStartOnObject && !PressedOnObject(finger)) return;
    down_.push_back(finger.serial);
    onTouched.Invoke();
}

void IdleTimer::HandleFingerUp(const Finger& finger) {
    const auto before = down_.size();
    std::erase(down_, finger.serial);
    // An unchanged size means that this finger never qualified, so its release must not restart
    // the count.
    if (down_.size() == before || IsTouched()) return;
    quietSince_ = Now();
    raised_ = false;
    counting_ = true;
    onReleased.Invoke();
}

}  // namespace platform
