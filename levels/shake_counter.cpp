#include "levels/shake_counter.hpp"

#include <string>

#include "levels/shake_countdown.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_animation.hpp"

void ShakeCounter::Awake() {
    level_ = gameObject().GetComponentInParent<ShakeCountdown>();
    if (text) firstColor_ = text->color;
}

void ShakeCounter::LateUpdate() {
    if (!level_ || !level_->isStart || level_->shakeCount == shown_) return;
    const bool counted = level_->shakeCount > shown_ && shown_ >= 0;
    shown_ = level_->shakeCount;
    if (text) text->SetText(std::to_string(shown_));
    if (counted && bump) bump->PlayForward();
    const bool reached = shown_ >= level_->GoalCount();
    if (reached == reached_) return;
    reached_ = reached;
    if (text) text->TweenColor(reached ? reachedColor : firstColor_, ColorSeconds);
}
