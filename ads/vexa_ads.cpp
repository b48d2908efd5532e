/*
 * Assembles the ad network's configuration from build settings and fixed values, starts the
 * network, and offers load methods that pass this bridge to the format units. Init has to run
 * before listeners can recognise the main thread. The load methods go through Self, because the
 * units need shared ownership of the bridge rather than a plain pointer.
 */
#include "ads/vexa_ads.hpp"

#include <utility>

#include "ads/mediation_local_config.hpp"
#include "ads/vexa_bu_splash_ad.hpp"
#include "ads/vexa_express_banner_ad.hpp"
#include "ads/vexa_full_screen_ad.hpp"
#include "ads/vexa_reward_ad.hpp"
#include "core/build_settings.hpp"
#include "platform/engine/log.hpp"
#include "platform/sdk/ads/ad_sdk.hpp"

// The setting is read at construction, so build settings must be available before a bridge is
// made.
VexaAds::VexaAds() : AppId(BuildSettings::Text("ads.appId")) {}

void VexaAds::Init() {
    // Recorded before the network starts, so that a callback arriving early already has a thread
    // to compare against.
    MainThreadId = std::this_thread::get_id();
    const platform::AdSdkConfig config = platform::AdSdkConfig::Builder()
                                             .SetAppId(AppId)
                                             .SetAppName(BuildSettings::Text("ads.appName"))
                                             .SetUseMediation(_useMediation)
                                             .SetDebug(false)
                                             .SetThemeStatus(0)
                                             .SetAllowNotifications(true)
                                             .SetMultiProcess(false)
                                             .SetDirectDownloadNetworkTypes({4, 3, 5})
                                             .SetMediationConfig(GetMediationConfig())
                                             .SetPrivacyConfig(GetPrivacyConfiguration())
                                             .Build();
    // Configuration comes first; Start takes no settings of its own.
    platform::AdSdk::Init(config);
    // The lambda captures nothing, so the callback stays valid even if this bridge is gone when
    // the start finishes.
    platform::AdSdk::Start(
        [](bool success, const std::string& message) { SdkInitCallback(success, message); });
}

platform::AdPrivacyConfig VexaAds::GetPrivacyConfiguration() const {
    platform::AdPrivacyConfig privacy;
    privacy.canReadPhoneState = false;
    privacy.canUseLocation = false;
    // Fixed coordinates, not a reading from the device.
    privacy.latitude = 39.4;
    privacy.longitude = 115.7;
    // Mind the polarity of these flags: false on a "can" flag withholds something, false on a
    // "limit" or "forbid" flag leaves it unrestricted.
    privacy.mediation.canUseOaid = false;
    privacy.mediation.limitPersonalAds = false;
    privacy.mediation.programmaticRecommend = false;
    privacy.mediation.forbidCaid = false;
    return privacy;
}

platform::MediationConfig VexaAds::GetMediationConfig() const {
    platform::MediationConfig mediation;
    mediation.customLocalConfig = MediationLocalConfig::CONFIG_JSON_STR();
    // The age and gender are constants, the same for every player; nothing here is read from the
    // game.
    mediation.userInfo.age = 18;
    mediation.userInfo.gender = "male";
    mediation.userInfo.userId = BuildSettings::Text("ads.mediation.userId");
    mediation.userInfo.channel = BuildSettings::Text("ads.mediation.channel");
    mediation.userInfo.subChannel = BuildSettings::Text("ads.mediation.subChannel");
    mediation.userInfo.userValueGroup = BuildSettings::Text("ads.mediation.userValueGroup");
    mediation.userInfo.customInfos = {{"customKey", "customValue"}};
    return mediation;
}

void VexaAds::SdkInitCallback(bool success, const std::string& message) {
    platform::Log(std::string("VexaM_Kilnsdk初始化结束: success: ") + platform::BoolText(success) +
                  ", message: " + message);
}

std::shared_ptr<VexaAds> VexaAds::Self() {
    // The lock comes back empty when no shared_ptr owns the bridge, for example when it is a local
    // variable. Using weak_from_this avoids the exception shared_from_this would throw.
    std::shared_ptr<VexaAds> self = weak_from_this().lock();
    if (!self) platform::LogError("VexaAds: the bridge must be owned by a shared_ptr to load ads");
    return self;
}

void VexaAds::LoadRewardAd(platform::Function<void(bool)> action) {
    // When Self gives nothing, `action` is dropped without being called. No miss action is passed
    // on this path.
    if (auto self = Self()) VexaRewardAd::LoadReward(self, std::move(action));
}

void VexaAds::LoadExpressBannerAd() {
    if (auto self = Self()) VexaExpressBannerAd::LoadExpressBannerAd(self);
}

void VexaAds::LoadFullScreenAd() {
    if (auto self = Self()) VexaFullScreenAd::LoadFullScreenVideoAd(self);
}

void VexaAds::LoadBUSplashAd() {
    if (auto self = Self()) VexaBUSplashAd::LoadAndShowSplashAd(self);
}
