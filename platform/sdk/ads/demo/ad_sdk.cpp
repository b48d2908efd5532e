/*
 * Forwards the SDK's two start-up calls to the demo ad network of the current world. When there is
 * no current world, the call logs an error and returns, and the callback given to Start is not
 * run.
 */
#include "platform/sdk/ads/ad_sdk.hpp"

#include <utility>

#include "platform/engine/function.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/sdk/ads/demo/demo_ad_network.hpp"

namespace platform {

void AdSdk::Init(const AdSdkConfig& config) {
    World* world = World::CurrentOrNull();
    if (!world) {
        LogError("[demo ads] no world: the ad network was not initialised");
        return;
    }
    DemoAdNetwork::Of(*world).Init(config);
}

void AdSdk::Start(platform::Function<void(bool success, const std::string& message)> callback) {
    World* world = World::CurrentOrNull();
    if (!world) {
        LogError("[demo ads] no world: the ad network was not started");
        return;
    }
    DemoAdNetwork::Of(*world).Start(std::move(callback));
}

}  // namespace platform
