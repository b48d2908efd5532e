/*
 * Gathers the registrations of the engine and of each game area into one call, then logs the
 * registry's list of problems. That reading comes last so that it covers all the groups registered
 * before it.
 */
#include "core/component_registration.hpp"

#include "ads/ads_components.hpp"
#include "audio/audio_components.hpp"
#include "core/core_components.hpp"
#include "levels/level_components.hpp"
#include "platform/data/platform_components.hpp"
#include "platform/data/registry.hpp"
#include "platform/engine/log.hpp"
#include "startup/startup_components.hpp"
#include "ui/ui_components.hpp"

void RegisterAllComponents() {
    platform::RegisterPlatformComponents();
    RegisterStartupComponents();
    RegisterAdsComponents();
    RegisterCoreComponents();
    RegisterLevelComponents();
    RegisterUiComponents();
    RegisterAudioComponents();
    for (const std::string& problem : platform::Registry::Problems()) platform::LogError(problem);
}
