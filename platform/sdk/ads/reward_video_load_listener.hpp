#pragma once

#include <memory>
#include <string>

namespace platform {

class RewardVideoAd;

// The answer to a rewarded-video load: OnError, or OnRewardVideoAdLoad followed by the two
// cached callbacks once the video is ready to play.
class RewardVideoLoadListener {
  public:
    virtual ~RewardVideoLoadListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) = 0;
    virtual void OnRewardVideoCached() = 0;
    virtual void OnRewardVideoCached(std::shared_ptr<RewardVideoAd> ad) = 0;
};

}  // namespace platform
