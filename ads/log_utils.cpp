/*
 * Flattens mediation records into labelled text. Each record goes out in a single log call, so its
 * lines stay together even when other threads log in between.
 */
#include "ads/log_utils.hpp"

#include <string>

#include "platform/engine/log.hpp"

void LogUtils::LogMediationAdEcpmInfo(const platform::MediationAdEcpmInfo& info,
                                      std::string_view methodName) {
    std::string customData;
    // Pairs are joined with a trailing space: a=1 and b=2 become "a: 1 b: 2 ". An empty collection
    // leaves the label with nothing after it.
    for (const auto& [key, value] : info.customData) customData += key + ": " + value + " ";
    std::string line = "VexaM_Kiln ";
    line += methodName;
    line += ",\nsdkName: " + info.sdkName;
    line += ",\ncustomSdkNam: " + info.customSdkName;
    line += ",\nslotId: " + info.slotId;
    line += ",\nlevelTag: " + info.levelTag;
    line += ",\necpm: " + info.ecpm;
    // This field is a number and needs converting; the eCPM above is already text and is logged as
    // the network gave it.
    line += ",\nreqBiddingType: " + std::to_string(info.reqBiddingType);
    line += ",\nerrorMsg: " + info.errorMsg;
    line += ",\nrequestId: " + info.requestId;
    line += ",\nritType: " + info.ritType;
    line += ",\nsegmentId: " + info.segmentId;
    line += ",\nchannel: " + info.channel;
    line += ",\nsubChannel: " + info.subChannel;
    line += ",\nabTestId: " + info.abTestId;
    line += ",\nscenarioId: " + info.scenarioId;
    line += ",\ncustomData: " + customData;
    platform::Log(line);
}

void LogUtils::LogAdLoadInfo(const platform::MediationAdLoadInfo& info) {
    platform::Log("VexaM_Kiln GetAdLoadInfo,\nmediationRit: " + info.mediationRit +
                  ",\nadnName: " + info.adnName + ",\nadType: " + info.adType +
                  ",\nerrCode: " + std::to_string(info.errCode) + ",\nerrMsg: " + info.errMsg);
}
