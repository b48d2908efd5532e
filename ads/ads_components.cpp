/*
 * Binds AdsManager and four of its argument-free methods to the names scene data uses, so renaming
 * a string here breaks scenes that refer to it.
 */
#include "ads/ads_components.hpp"

#include "ads/ads_manager.hpp"
#include "platform/data/registry.hpp"

void RegisterAdsComponents() {
    platform::Registry::Component<AdsManager>("AdsManager")
        .Method("Init", &AdsManager::Init)
        .Method("PlaySplashVideoAd", &AdsManager::PlaySplashVideoAd)
        .Method("PlayBannerVideoAd", &AdsManager::PlayBannerVideoAd)
        .Method("PlayFullScreenVideoAd", &AdsManager::PlayFullScreenVideoAd);
}
