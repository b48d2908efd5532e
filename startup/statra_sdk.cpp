/*
 * Runs the analytics start as a chain in which a step is reached only when the one before it
 * reported ok. A failing status goes through Logged, which writes one error line and hands the
 * same status back.
 */
#include "startup/statra_sdk.hpp"

#include <string>

#include "platform/engine/log.hpp"
#include "platform/sdk/analytics/analytics_sdk.hpp"
#include "startup/sdk_define.hpp"

namespace {

platform::AnalyticsStatus Logged(platform::AnalyticsStatus status) {
    if (!status.ok) platform::LogError("Analytics start failed: " + status.error);
    return status;
}

}  // namespace

platform::AnalyticsStatus StatraSDK::Init() {
    platform::AnalyticsStatus status =
        platform::AnalyticsSdk::Start(SDKDefine::Statra_Android_Key(), SDKDefine::Statra_Channel());
    if (!status.ok) return Logged(status);
    status = platform::AnalyticsSdk::SetLogEnabled(true);
    if (!status.ok) return Logged(status);
    // Filled by the call below and logged only if that call succeeds.
    std::string deviceInfo;
    status = platform::AnalyticsSdk::GetTestDeviceInfo(deviceInfo);
    if (!status.ok) return Logged(status);
    platform::Log(deviceInfo);
    return status;
}
