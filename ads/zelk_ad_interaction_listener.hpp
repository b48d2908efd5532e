#pragma once

#include "platform/sdk/ads/ad_listeners.hpp"

// Logs the network's generic ad events (code and the type of the event map; the map's
// entries are not printed). Every format registers a new one on its ad before showing it.
class ZelkAdInteractionListener : public platform::AdEventListener {
  public:
    void OnAdEvent(int code, const platform::AdEventMap* map) override;
};
