#pragma once

#include <string>

// The mediation's local configuration: an opaque, enciphered JSON text (a build setting)
// handed to the ad network unchanged. The game never reads inside it.
class MediationLocalConfig {
  public:
    static const std::string& CONFIG_JSON_STR();
};
