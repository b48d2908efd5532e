#pragma once

#include <string>

namespace platform {

// The app's answer to the play-again question: may a further rewarded video follow, and
// what the offer promises for it ("金币", "1个").
struct PlayAgainAnswer {
    bool playAgainAllowed = false;
    std::string rewardName;
    std::string rewardCount;
};

}  // namespace platform
