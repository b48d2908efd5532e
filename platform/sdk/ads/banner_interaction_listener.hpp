#pragma once

#include <string>

namespace platform {

// What happens to a banner once shown: rendered (size in density-independent units) or
// not, shown, tapped, closed after a dislike choice, removed.
class BannerInteractionListener {
  public:
    virtual ~BannerInteractionListener() = default;
    virtual void OnAdViewRenderSucc(float width, float height) = 0;
    virtual void OnAdViewRenderError(int code, const std::string& message) = 0;
    virtual void OnAdShow() = 0;
    virtual void OnAdClicked() = 0;
    virtual void OnAdClose() = 0;
    virtual void OnAdRemoved() = 0;
};

}  // namespace platform
