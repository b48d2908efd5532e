#pragma once

#include <memory>
#include <string>

namespace platform {

class ExpressBannerAd;

// The answer to a banner load.
class BannerLoadListener {
  public:
    virtual ~BannerLoadListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnBannerAdLoad(std::shared_ptr<ExpressBannerAd> ad) = 0;
};

}  // namespace platform
