#pragma once

namespace platform {

struct RewardExtraInfo;

// What happens to a rewarded video on screen. The network calls OnRewardArrived when the
// video has been watched to the end (`extraInfo` may be nullptr); OnVideoSkip when the
// player closes it early; OnVideoError when it cannot go on playing; OnAdClose last.
class RewardVideoInteractionListener {
  public:
    virtual ~RewardVideoInteractionListener() = default;
    virtual void OnAdShow() = 0;
    virtual void OnAdVideoBarClick() = 0;
    virtual void OnAdClose() = 0;
    virtual void OnVideoComplete() = 0;
    virtual void OnVideoSkip() = 0;
    virtual void OnVideoError() = 0;
    virtual void OnRewardArrived(bool isRewardValid, int rewardType,
                                 const RewardExtraInfo* extraInfo) = 0;
};

}  // namespace platform
