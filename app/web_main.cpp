// The web game's program: tells the browser backend which game it runs. main() returns at
// once; the page then starts the game and drives its frames.
#include "ads/ads_manager.hpp"
#include "core/component_registration.hpp"
#include "core/data.hpp"
#include "platform/calendar/today.hpp"
#include "platform/engine/game_entry.hpp"
#include "platform/engine/query_parameter.hpp"
#include "platform/sdk/account/demo_account.hpp"
#include "platform/sdk/ads/demo/demo_ad_script.hpp"
#include "platform/sdk/analytics/demo_analytics.hpp"

namespace {

// The demo services take their scripted behaviour from the page address, so a tester can
// try every outcome without a rebuild (platform/sdk/*/README*.md list the settings).
void ConfigureDemoServices(const char* query) {
    if (auto ads = platform::QueryParameter(query, "ads")) platform::ConfigureDemoAds(*ads);
    platform::ConfigureDemoAccount(query);
    platform::ConfigureDemoAnalytics(query);
    // The sign-in calendar's day, for trying it by hand (`?date=20270305`, `?date=+2`).
    platform::ConfigureToday(query);
}

// A scene opened from the address skips the start-up scene, which starts the ad facade: start
// it here, so the banner, the error video and the rewarded videos still come.
void StartSkippedServices() {
    if (AdsManager* ads = AdsManager::Instance()) ads->Init();
}

}  // namespace

int main() {
    platform::SetGameEntry({&RegisterAllComponents, Data::scene_splash.data(),
                            &ConfigureDemoServices, &StartSkippedServices});
    return 0;
}
