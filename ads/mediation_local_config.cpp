/*
 * Reads the build setting on the first call and returns that same string afterwards.
 */
#include "ads/mediation_local_config.hpp"

#include "core/build_settings.hpp"

const std::string& MediationLocalConfig::CONFIG_JSON_STR() {
    static const std::string config = BuildSettings::Text("ads.mediation.localConfig");
    return config;
}
