#include "platform/sdk/ads/ad_main_thread_dispatcher.hpp"

namespace platform {

void AdMainThreadDispatcher::FrameStarted(World&) {
    // Taken as a batch: what the calls post now belongs to the next frame.
    for (auto& call : queue_->TakeAll()) call();
}

}  // namespace platform
