/*
 * Holds completion callbacks until the world finishes the load, then runs them.
 */
#include "platform/engine/scene_load.hpp"

namespace platform {

void SceneLoad::OnCompleted(platform::Function<void()> callback) {
    if (!callback) return;
    if (done_)
        callback();
    else
        callbacks_.push_back(std::move(callback));
}

void SceneLoad::Finish(bool failed) {
    failed_ = failed;
    // Set before the callbacks run, so one added from a callback runs at once.
    done_ = true;
    progress_ = failed ? progress_ : 1;
    data_.reset();
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& callback : callbacks) callback();
}

}  // namespace platform
