#pragma once

namespace platform {

// What happens to a full-screen video on screen: shown, its call to action tapped, played
// to the end, closed early (OnSkippedVideo), failed while playing, and closed (last).
class FullScreenVideoInteractionListener {
  public:
    virtual ~FullScreenVideoInteractionListener() = default;
    virtual void OnAdShow() = 0;
    virtual void OnAdVideoBarClick() = 0;
    virtual void OnAdClose() = 0;
    virtual void OnVideoComplete() = 0;
    virtual void OnVideoError() = 0;
    virtual void OnSkippedVideo() = 0;
};

}  // namespace platform
