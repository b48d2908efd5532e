#pragma once

#include "core/singleton.hpp"
#include "platform/sdk/analytics/analytics_status.hpp"

// The play scene's manager of the outside services that the game starts there (analytics).
class SDKManager : public Singleton<SDKManager> {
    PLATFORM_COMPONENT(SDKManager, Singleton<SDKManager>)
  public:
    // Starts analytics (StatraSDK::Init). A failure has been logged and is returned as it is,
    // for the caller to handle or ignore.
    platform::AnalyticsStatus Init();
};
