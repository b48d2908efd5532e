#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/ads/ad_privacy_config.hpp"
#include "platform/sdk/ads/mediation_config.hpp"

namespace platform {

// The configuration AdSdk::Init takes, made with AdSdkConfig::Builder. Defaults are the
// network's.
struct AdSdkConfig {
    std::string appId;
    std::string appName;
    bool useMediation = false;
    bool debug = false;
    int themeStatus = 0;             // the network's theme code (0: its normal theme)
    bool allowNotifications = true;  // may show download progress notifications
    bool multiProcess = false;
    // Network-type codes on which advertised apps may download without asking; in order.
    std::vector<int> directDownloadNetworkTypes;
    MediationConfig mediation;
    AdPrivacyConfig privacy;

    class Builder;
};

// Builds an AdSdkConfig field by field; every setter returns the builder.
class AdSdkConfig::Builder {
  public:
    Builder& SetAppId(std::string id) {
        config_.appId = std::move(id);
        return *this;
    }
    Builder& SetAppName(std::string name) {
        config_.appName = std::move(name);
        return *this;
    }
    Builder& SetUseMediation(bool use) {
        config_.useMediation = use;
        return *this;
    }
    Builder& SetDebug(bool debug) {
        config_.debug = debug;
        return *this;
    }
    Builder& SetThemeStatus(int status) {
        config_.themeStatus = status;
        return *this;
    }
    Builder& SetAllowNotifications(bool allow) {
        config_.allowNotifications = allow;
        return *this;
    }
    Builder& SetMultiProcess(bool multi) {
        config_.multiProcess = multi;
        return *this;
    }
    Builder& SetDirectDownloadNetworkTypes(std::vector<int> types) {
        config_.directDownloadNetworkTypes = std::move(types);
        return *this;
    }
    Builder& SetMediationConfig(MediationConfig mediation) {
        config_.mediation = std::move(mediation);
        return *this;
    }
    Builder& SetPrivacyConfig(AdPrivacyConfig privacy) {
        config_.privacy = privacy;
        return *this;
    }
    AdSdkConfig Build() const { return config_; }

  private:
    AdSdkConfig config_;
};

}  // namespace platform
