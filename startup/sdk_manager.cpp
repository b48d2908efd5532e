/*
 * Forwards the analytics start to StatraSDK and passes its status back.
 */
#include "startup/sdk_manager.hpp"

#include "startup/statra_sdk.hpp"

platform::AnalyticsStatus SDKManager::Init() {
    return StatraSDK::Init();
}
