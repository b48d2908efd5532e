#pragma once

#include <string>

namespace platform {

// The details the network sends with a reward.
struct RewardExtraInfo {
    std::string rewardName;
    int rewardAmount = 0;

    // "rewardName: 金币, rewardAmount: 40".
    std::string ToText() const {
        return "rewardName: " + rewardName + ", rewardAmount: " + std::to_string(rewardAmount);
    }
};

}  // namespace platform
