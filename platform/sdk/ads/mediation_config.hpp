#pragma once

#include <string>

#include "platform/sdk/ads/ad_text_map.hpp"

namespace platform {

// How the mediation layer is set up at start-up. Unset fields keep the network's defaults.
struct MediationConfig {
    // An opaque local configuration handed over unchanged (the network reads it, not the game).
    std::string customLocalConfig;

    // Who the player is, for audience segments.
    struct UserInfo {
        int age = 0;
        std::string gender;
        std::string userId;
        std::string channel;
        std::string subChannel;
        std::string userValueGroup;
        AdTextMap customInfos;
    };
    UserInfo userInfo;

    // Test ads of the mediated networks; off unless asked for.
    bool openAdnTest = false;
    bool httpsEnabled = true;
};

}  // namespace platform
