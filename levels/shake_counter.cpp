/*
 * Mirrors the level's shake count into a text each frame, bumping on each rise and recolouring at
 * the goal. After a miss it holds the last count for HoldSeconds before returning to 0.
 */
#include "levels/shake_counter.hpp"

#include <string>

#include "levels/shake_countdown.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_animation.hpp"

void ShakeCounter::Awake() {
    level_ = gameObject().GetComponentInParent<ShakeCountdown>();
    if (text) firstColor_ = text->color;
}

void ShakeCounter::LateUpdate() {
    if (!level_) return;
    if (!level_->isStart) {
        // After a miss the level has set its count back to 0 while this still shows the last.
        if (level_->IsPassed() || shown_ <= 0) return;
        const double now = world().time().time;
        // A negative missedAt_ means no hold is running, so the time is taken only once per miss.
        if (missedAt_ < 0) missedAt_ = now;
        if (now - missedAt_ + 1e-4 < HoldSeconds) return;
        missedAt_ = -1;
        Show(0);
        return;
    }
    // A countdown restarted during the hold cancels it.
    missedAt_ = -1;
    if (level_->shakeCount == shown_) return;
    const bool counted = level_->shakeCount > shown_ && shown_ >= 0;
    Show(level_->shakeCount);
    if (counted && bump) bump->PlayForward();
}

void ShakeCounter::Show(int count) {
    shown_ = count;
    if (text) text->SetText(std::to_string(shown_));
    const bool reached = shown_ >= level_->GoalCount();
    // The colour tween starts only when the goal is crossed, in either direction.
    if (reached == reached_) return;
    reached_ = reached;
    if (text) text->TweenColor(reached ? reachedColor : firstColor_, ColorSeconds);
}
