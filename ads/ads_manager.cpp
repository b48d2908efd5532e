/*
 * Forwards the game's ad requests to the unit of each format, passing along the shared bridge that
 * Init creates. The units store loaded ads in that bridge, and the queries at the end read its
 * state back, so nothing is tracked twice. Rewarded requests also keep two actions here, which the
 * ad's later events look up.
 */
#include "ads/ads_manager.hpp"

#include <utility>

#include "ads/vexa_ads.hpp"
#include "ads/vexa_bu_splash_ad.hpp"
#include "ads/vexa_express_banner_ad.hpp"
#include "ads/vexa_full_screen_ad.hpp"
#include "ads/vexa_reward_ad.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/while_alive.hpp"

void AdsManager::Init() {
    _vexaAds = std::make_shared<VexaAds>();
    // Must be set before the bridge's Init, which copies it into the network configuration.
    _vexaAds->_useMediation = true;
    _vexaAds->Init();
}

void AdsManager::PlaySplashVideoAd() {
    platform::Log("开屏广告");
    if (_vexaAds) VexaBUSplashAd::LoadAndShowSplashAd(_vexaAds);
}

void AdsManager::PlayBannerVideoAd() {
    platform::Log("Banner广告");
    if (_vexaAds) VexaExpressBannerAd::LoadExpressBannerAd(_vexaAds);
}

void AdsManager::PlayFullScreenVideoAd() {
    platform::Log("插屏广告");
    if (_vexaAds) VexaFullScreenAd::LoadFullScreenVideoAd(_vexaAds);
}

void AdsManager::PlayRewardVideoAd(platform::Function<void(bool)> action) {
    // The empty miss action also replaces the one kept before, so an earlier offer's handler
    // cannot answer for this request.
    PlayRewardVideoAd(std::move(action), {});
}

void AdsManager::PlayRewardVideoAd(platform::Function<void(bool)> action, RewardMissAction onMiss) {
    platform::Log("观看广告");
    // Returns before the actions are stored, so a request made too early leaves the kept ones as
    // they were.
    if (!_vexaAds) return;
    PlayAdsAction = std::move(action);
    PlayAdsMissAction = std::move(onMiss);
    // Reads the actions when the ad reports, not now: a later request replaces them.
    VexaRewardAd::LoadReward(_vexaAds,
                             platform::WhileAlive(this,
                                                  [](AdsManager& manager, bool rewarded) {
                                                      if (manager.PlayAdsAction)
                                                          manager.PlayAdsAction(rewarded);
                                                  }),
                             platform::WhileAlive(this, [](AdsManager& manager, RewardMiss miss) {
                                 if (manager.PlayAdsMissAction) manager.PlayAdsMissAction(miss);
                             }));
}

bool AdsManager::IsRewardVideoOpen() const {
    return _vexaAds && _vexaAds->rewardAd != nullptr;
}

bool AdsManager::IsSplashUnderway() const {
    return _vexaAds && _vexaAds->splashUnderway;
}

bool AdsManager::IsFullScreenAdOpen() const {
    // The splash counts from its request, while the other two count from the moment the bridge
    // holds their ad.
    return IsSplashUnderway() || IsRewardVideoOpen() || (_vexaAds && _vexaAds->fullScreenVideoAd);
}
