#pragma once

namespace platform {

// What happens to a splash ad on screen. Interaction types: for OnAdClicked 1 the call to
// action, 2 the card; for OnAdClose 1 the skip button, 2 closed by itself when its time ran
// out; 0 for the show callbacks.
class SplashInteractionListener {
  public:
    virtual ~SplashInteractionListener() = default;
    virtual void OnAdClicked(int type) = 0;
    virtual void OnAdDidShow(int type) = 0;
    virtual void OnAdWillShow(int type) = 0;
    virtual void OnAdClose(int type) = 0;
};

}  // namespace platform
