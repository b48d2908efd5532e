/*
 * Forwards each load to the demo ad network of the current world. The world is looked up afresh on
 * every call, so a loader holds no state and can be copied or kept across worlds. Without a world
 * the load ends at an error line and the listener is released without being called.
 */
#include "platform/sdk/ads/ad_loader.hpp"

#include <utility>

#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/sdk/ads/demo/demo_ad_network.hpp"

namespace platform {
namespace {

// Null means that there is no current world and that this has been logged, so callers simply skip
// the load.
DemoAdNetwork* Network() {
    World* world = World::CurrentOrNull();
    if (!world) {
        LogError("[demo ads] no world to load an ad in");
        return nullptr;
    }
    return &DemoAdNetwork::Of(*world);
}

}  // namespace

void AdLoader::LoadRewardVideoAd(const AdRequest& request,
                                 std::shared_ptr<RewardVideoLoadListener> listener,
                                 bool callOnMainThread) const {
    if (DemoAdNetwork* network = Network())
        network->LoadRewardVideo(request, std::move(listener), callOnMainThread);
}

void AdLoader::LoadFullScreenVideoAd(const AdRequest& request,
                                     std::shared_ptr<FullScreenVideoLoadListener> listener,
                                     bool callOnMainThread) const {
    if (DemoAdNetwork* network = Network())
        network->LoadFullScreenVideo(request, std::move(listener), callOnMainThread);
}

void AdLoader::LoadSplashAd(const AdRequest& request, std::shared_ptr<SplashLoadListener> listener,
                            int timeoutMs, bool callOnMainThread) const {
    // The time-out is passed on as given, in milliseconds; nothing is checked or clamped here.
    if (DemoAdNetwork* network = Network())
        network->LoadSplash(request, std::move(listener), timeoutMs, callOnMainThread);
}

void AdLoader::LoadExpressBannerAd(const AdRequest& request,
                                   std::shared_ptr<BannerLoadListener> listener,
                                   bool callOnMainThread) const {
    if (DemoAdNetwork* network = Network())
        network->LoadExpressBanner(request, std::move(listener), callOnMainThread);
}

}  // namespace platform
