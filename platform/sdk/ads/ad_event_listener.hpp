#pragma once

namespace platform {

struct AdEventMap;

// Generic ad events: one callback with the network's event code (1: the ad was shown) and
// its details; `map` may be nullptr.
class AdEventListener {
  public:
    virtual ~AdEventListener() = default;
    virtual void OnAdEvent(int code, const AdEventMap* map) = 0;
};

}  // namespace platform
