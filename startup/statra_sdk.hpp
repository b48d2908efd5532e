#pragma once

#include "platform/sdk/analytics/analytics_status.hpp"

// Starts the analytics service for the game.
class StatraSDK {
  public:
    StatraSDK() = delete;

    // Starts the service with SDKDefine's application key and channel, turns its own log
    // output on and writes its test-device information to the log. Stops at the first step
    // that fails: the failure is logged and returned to the caller unchanged.
    static platform::AnalyticsStatus Init();
};
