#pragma once

#include <string>

#include "platform/sdk/ads/ad_text_map.hpp"

namespace platform {

// What the mediation layer knows about one ad's price: which network filled it, at what
// eCPM, in which experiment. A text the network does not know is empty.
struct MediationAdEcpmInfo {
    std::string sdkName;        // the filling network
    std::string customSdkName;  // a network added by the app, if it was one
    std::string slotId;         // the slot at that network
    std::string levelTag;
    std::string ecpm;        // in the network's own text form ("1250.00")
    int reqBiddingType = 0;  // 0 waterfall, 1 client bidding, 2 server bidding
    std::string errorMsg;
    std::string requestId;
    std::string ritType;
    std::string segmentId;
    std::string channel;
    std::string subChannel;
    std::string abTestId;
    std::string scenarioId;
    AdTextMap customData;
};

}  // namespace platform
