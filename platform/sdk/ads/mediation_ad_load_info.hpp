#pragma once

#include <string>

namespace platform {

// How one mediated network answered a load: its name, the ad type and its error, if any.
struct MediationAdLoadInfo {
    std::string mediationRit;
    std::string adnName;
    std::string adType;
    int errCode = 0;  // 0: filled
    std::string errMsg;
};

}  // namespace platform
