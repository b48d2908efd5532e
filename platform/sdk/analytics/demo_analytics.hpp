#pragma once

#include <string_view>

namespace platform {

// Scripted behaviour of the demo analytics service. Process-wide; tests set it directly, the
// web page through ConfigureDemoAnalytics (see platform/sdk/README-startup.md).
struct DemoAnalyticsConfig {
    // Start fails as if the service could not be reached.
    bool failStart = false;
};

DemoAnalyticsConfig& DemoAnalyticsSettings();

// The defaults again, and the service as at the start of a run (not started, its own log
// off); what it recorded in storage stays.
void ResetDemoAnalytics();

// Applies the page's address query: the key "analytics" ("?analytics=fail"); other keys are
// ignored. An unknown value gets a warning line. Returns false when it was not understood.
bool ConfigureDemoAnalytics(std::string_view query);

}  // namespace platform
