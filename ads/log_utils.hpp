#pragma once

#include <string_view>

#include "platform/sdk/ads/mediation_ad_ecpm_info.hpp"
#include "platform/sdk/ads/mediation_ad_load_info.hpp"

// One info line per mediation record, for the mediation report of each ad format.
class LogUtils {
  public:
    // "VexaM_Kiln " + methodName + every field with its label (",\nsdkName: " ...), the
    // custom data last as "key: value " pairs in the record's order.
    static void LogMediationAdEcpmInfo(const platform::MediationAdEcpmInfo& info,
                                       std::string_view methodName);
    // "VexaM_Kiln GetAdLoadInfo,\nmediationRit: " ... with the ad network's name, the ad
    // type, the error code and message.
    static void LogAdLoadInfo(const platform::MediationAdLoadInfo& info);
};
