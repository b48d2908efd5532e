#pragma once

#include <memory>
#include <string>

namespace platform {

class FullScreenVideoAd;

// The answer to a full-screen video load: OnError, or OnFullScreenVideoAdLoad followed by
// the two cached callbacks.
class FullScreenVideoLoadListener {
  public:
    virtual ~FullScreenVideoLoadListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnFullScreenVideoAdLoad(std::shared_ptr<FullScreenVideoAd> ad) = 0;
    virtual void OnFullScreenVideoCached() = 0;
    virtual void OnFullScreenVideoCached(std::shared_ptr<FullScreenVideoAd> ad) = 0;
};

}  // namespace platform
