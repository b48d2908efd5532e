#pragma once

#include <functional>

#include "platform/engine/function.hpp"
#include "platform/sdk/ads/play_again_answer.hpp"

namespace platform {

// Asked by the network when a rewarded video has ended whether a further one may follow.
// `nextPlayAgainCount` is the ordinal of the video that would follow (1 for the first
// repeat); the controller answers through `callback`, which may be empty.
class PlayAgainController {
  public:
    virtual ~PlayAgainController() = default;
    virtual void GetPlayAgainCondition(
        int nextPlayAgainCount, platform::Function<void(const PlayAgainAnswer&)> callback) = 0;
};

}  // namespace platform
