/*
 * Turns what the backend queued between frames into one frame's state; held keys and sight carry
 * over, the rest is reset by EndFrame.
 */
#include "platform/engine/input.hpp"

namespace platform {

void Input::BeginFrame() {
    frameEvents_.swap(pending_);
    pending_.clear();
    for (const auto& key : pendingKeys_) {
        framePressed_.insert(key);
        held_.insert(key);
    }
    // Releases follow all presses, so a key tapped between frames counts as pressed but not held.
    for (const auto& key : pendingKeyUps_) held_.erase(key);
    pendingKeys_.clear();
    pendingKeyUps_.clear();
    for (bool visible : pendingSight_) {
        if (!visible) {
            leftSight_ = leftSight_ || inSight_;
        } else if (!inSight_) {
            returned_ = true;
        }
        inSight_ = visible;
    }
    pendingSight_.clear();
}

void Input::EndFrame() {
    frameEvents_.clear();
    framePressed_.clear();
    leftSight_ = false;
    returned_ = false;
}

}  // namespace platform
