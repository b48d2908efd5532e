#pragma once

namespace platform {

// What the ad network may read about the player's device. A field the game does not set
// keeps the network's default, given here.
struct AdPrivacyConfig {
    bool canReadPhoneState = true;
    bool canUseLocation = true;
    // Handed to the network in place of the device's position when canUseLocation is false;
    // degrees.
    double latitude = 0;
    double longitude = 0;
    bool canUseWifiState = true;
    bool canUseDeviceId = true;

    // What the mediated networks may use.
    struct MediationPrivacy {
        bool canUseOaid = true;
        bool limitPersonalAds = false;
        bool programmaticRecommend = true;
        bool forbidCaid = false;
    };
    MediationPrivacy mediation;
};

}  // namespace platform
