#pragma once

#include <optional>
#include <vector>

#include "platform/sdk/ads/mediation_ad_ecpm_info.hpp"
#include "platform/sdk/ads/mediation_ad_load_info.hpp"

namespace platform {

// The mediation side of one loaded ad: the prices and load results behind it. The network
// fills the records when the ad loads; a record or list it does not supply is nullopt.
class MediationManager {
  public:
    // The record of the ad being shown.
    std::optional<MediationAdEcpmInfo> GetShowEcpm() const { return showEcpm; }
    // The best price among the ads that answered.
    std::optional<MediationAdEcpmInfo> GetBestEcpm() const { return bestEcpm; }
    // Every bid of a multi-bidding round, in bid order.
    std::optional<std::vector<MediationAdEcpmInfo>> GetMultiBiddingEcpm() const {
        return multiBiddingEcpm;
    }
    // The ads that are cached and could be shown next.
    std::optional<std::vector<MediationAdEcpmInfo>> GetCacheList() const { return cacheList; }
    // One record per mediated network asked, in the order asked.
    std::optional<std::vector<MediationAdLoadInfo>> GetAdLoadInfoList() const {
        return adLoadInfoList;
    }

    std::optional<MediationAdEcpmInfo> showEcpm;
    std::optional<MediationAdEcpmInfo> bestEcpm;
    std::optional<std::vector<MediationAdEcpmInfo>> multiBiddingEcpm;
    std::optional<std::vector<MediationAdEcpmInfo>> cacheList;
    std::optional<std::vector<MediationAdLoadInfo>> adLoadInfoList;
};

}  // namespace platform
