#pragma once

#include "platform/sdk/ads/ad_text_map.hpp"

namespace platform {

// The details of a generic ad event (AdEventListener::OnAdEvent).
struct AdEventMap {
    AdTextMap entries;

    // The map's type name, for logs that name what they were given.
    static const char* TypeName() { return "AdEventMap"; }
};

}  // namespace platform
