#pragma once

#include <functional>

#include "platform/engine/function.hpp"

// Why a rewarded video ended without its reward, so that the offer can tell the player:
// the network had no video to show or could not load one (Unavailable), or the viewer closed
// it before the reward (ClosedEarly). A video that fails while playing is the completion's
// false, not a miss.
enum class RewardMiss { Unavailable, ClosedEarly };

using RewardMissAction = platform::Function<void(RewardMiss)>;
