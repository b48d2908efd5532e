#pragma once

#include <string>

// The identifiers the game gives to the outside services, supplied with the build
// (config/settings.json), never written in code.
class SDKDefine {
  public:
    SDKDefine() = delete;

    // The analytics service's application key: 24 lowercase hexadecimal characters
    // (setting "analytics.appKey").
    static const std::string& Statra_Android_Key();
    // The channel name given to the analytics service with the key ("analytics.channel").
    static const std::string& Statra_Channel();
    // The game's client identifier on the account platform: 18 lowercase letters and digits
    // ("account.clientId").
    static const std::string& Quillo_Client_Id();
};
