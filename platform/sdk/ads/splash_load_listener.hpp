#pragma once

#include <memory>
#include <string>

namespace platform {

class SplashAd;

// The answer to a splash load: OnSplashLoadFail (also on the time-out), or
// OnSplashLoadSuccess followed by OnSplashRenderSuccess or OnSplashRenderFail.
class SplashLoadListener {
  public:
    virtual ~SplashLoadListener() = default;
    virtual void OnSplashLoadFail(int code, const std::string& message) = 0;
    virtual void OnSplashLoadSuccess(std::shared_ptr<SplashAd> ad) = 0;
    virtual void OnSplashRenderSuccess(std::shared_ptr<SplashAd> ad) = 0;
    virtual void OnSplashRenderFail(int code, const std::string& message) = 0;
};

}  // namespace platform
