#pragma once

#include <string>
#include <string_view>

#include "platform/sdk/analytics/analytics_status.hpp"

namespace platform {

// The analytics service, as a demo: started with the game's application key and a channel
// name, it records locally, in its own storage (keys starting with StoragePrefix), how often
// it was started (a count that stops at the largest 32-bit value) and the device's identifier; it
// sends nothing. Its own log lines start with
// "[Analytics]" and appear only while its log output is on. The application key is never
// written to the log. Calls return at once; process-wide; main thread only.
class AnalyticsSdk {
  public:
    static constexpr std::string_view StoragePrefix = "sdk.analytics.";
    static constexpr std::string_view StartCountKey = "sdk.analytics.starts";
    static constexpr std::string_view DeviceIdKey = "sdk.analytics.deviceId";

    // Starts the service. Fails for a key that is not 24 lowercase hexadecimal characters, an
    // empty channel, or when DemoAnalyticsSettings() says so. Starting again while started
    // changes nothing and succeeds.
    static AnalyticsStatus Start(std::string_view appKey, std::string_view channel);
    // Switches the service's own log output (default off); allowed at any time.
    static AnalyticsStatus SetLogEnabled(bool enabled);
    // A text that identifies this device for registering it as a test device (JSON with the
    // device id and the channel). Fails while the service is not started.
    static AnalyticsStatus GetTestDeviceInfo(std::string& info);

    static bool IsStarted();
    static bool IsLogEnabled();
    // Back to the start of a run: not started, log off.
    static void Reset();
};

}  // namespace platform
