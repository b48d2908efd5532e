/*
 * Detects the end of a countdown by comparing the level's running flag with the value kept from
 * the previous frame.
 */
#include "levels/missed_countdown_badge.hpp"

#include "levels/shake_countdown.hpp"
#include "platform/engine/game_object.hpp"

void MissedCountdownBadge::Awake() {
    level_ = gameObject().GetComponentInParent<ShakeCountdown>();
}

void MissedCountdownBadge::LateUpdate() {
    if (!level_) return;
    // True for a single frame, when isStart drops from true to false.
    const bool ended = counting_ && !level_->isStart;
    counting_ = level_->isStart;
    if (ended && !level_->IsPassed() && badge) badge->SetActive(true);
}
