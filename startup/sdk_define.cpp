/*
 * Hands out the service identifiers; each getter reads its setting on the first call and keeps it,
 * so a later settings change goes unseen.
 */
#include "startup/sdk_define.hpp"

#include "core/build_settings.hpp"

const std::string& SDKDefine::Statra_Android_Key() {
    static const std::string key = BuildSettings::Text("analytics.appKey");
    return key;
}

const std::string& SDKDefine::Statra_Channel() {
    static const std::string channel = BuildSettings::Text("analytics.channel");
    return channel;
}

const std::string& SDKDefine::Quillo_Client_Id() {
    static const std::string id = BuildSettings::Text("account.clientId");
    return id;
}
