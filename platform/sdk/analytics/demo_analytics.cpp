/*
 * Holds the process-wide settings of the demo analytics and fills them from a page query.
 * AnalyticsSdk::Start reads them when it is called, so a query has to be applied before the start
 * it should affect.
 */
#include "platform/sdk/analytics/demo_analytics.hpp"

#include <string>

#include "platform/engine/log.hpp"
#include "platform/sdk/analytics/analytics_sdk.hpp"

namespace platform {

DemoAnalyticsConfig& DemoAnalyticsSettings() {
    static DemoAnalyticsConfig config;
    return config;
}

void ResetDemoAnalytics() {
    DemoAnalyticsSettings() = DemoAnalyticsConfig{};
    AnalyticsSdk::Reset();
}

bool ConfigureDemoAnalytics(std::string_view query) {
    if (query.starts_with('?')) query.remove_prefix(1);
    bool understood = true;
    while (!query.empty()) {
        // With "a=1&analytics=fail" the first round takes "a=1" and leaves "analytics=fail"; the
        // next finds no '&', takes the rest and ends the loop.
        const std::size_t end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
        const std::size_t equals = pair.find('=');
        // A bare "analytics" passes too, since substr up to npos is the whole pair; its value is
        // then empty and gets the warning.
        if (pair.substr(0, equals) != "analytics") continue;
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
        if (value == "fail") {
            DemoAnalyticsSettings().failStart = true;
        } else {
            LogWarning("[DemoAnalytics] ignored analytics '" + std::string(value) + "'");
            understood = false;
        }
    }
    return understood;
}

}  // namespace platform
