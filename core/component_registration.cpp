#include "core/component_registration.hpp"

#include "ads/ads_components.hpp"
#include "core/game_components.hpp"
#include "platform/data/platform_components.hpp"
#include "platform/data/registry.hpp"
#include "platform/engine/log.hpp"
#include "startup/startup_components.hpp"

void RegisterAllComponents() {
    platform::RegisterPlatformComponents();
    RegisterStartupComponents();
    RegisterAdsComponents();
    RegisterGameComponents();
    for (const std::string& problem : platform::Registry::Problems()) platform::LogError(problem);
}
