/*
 * Takes a splash from request to disposal. The request registers a load listener; when the ad has
 * rendered, that listener stores it in the bridge and shows it, which registers the interaction
 * listeners. Closing or a failed load releases the ad, and those two as well as a failed render
 * clear the bridge's underway flag. Listeners hold the bridge weakly, and the helpers accept an
 * empty pointer, so a late callback after the bridge is gone does no more than log.
 */
#include "ads/vexa_bu_splash_ad.hpp"

#include <utility>

#include "ads/ad_callback_log.hpp"
#include "ads/app_download_listener.hpp"
#include "ads/mediation_report.hpp"
#include "ads/vexa_ads.hpp"
#include "ads/zelk_ad_interaction_listener.hpp"
#include "core/build_settings.hpp"
#include "platform/engine/world.hpp"
#include "platform/sdk/ads/ad_sdk.hpp"

namespace {

// Without a current world this gives a default ScreenInfo, so a request can still be built.
platform::ScreenInfo CurrentScreen() {
    platform::World* world = platform::World::CurrentOrNull();
    return world ? world->Screen() : platform::ScreenInfo{};
}

// For patterns whose single placeholder is the thread flag; a callback with more values calls
// Format itself.
std::string Flagged(const char* pattern, bool onMain) {
    return "VexaM_Kiln " + AdCallbackLog::Format(pattern, {AdCallbackLog::Flag(onMain)});
}

}  // namespace

const std::string& VexaBUSplashAd::AdsBUSplashId() {
    static const std::string id = BuildSettings::Text("ads.slots.splash");
    return id;
}

float VexaBUSplashAd::DensityOf(const platform::ScreenInfo& screen) {
    // 160 dots per inch is density 1, so 480 gives 3. The test also keeps a zero from reaching the
    // later division.
    return screen.dpi > 0 ? screen.dpi / 160.0f : 1.0f;
}

void VexaBUSplashAd::Release(const std::shared_ptr<VexaAds>& vexaAds) {
    if (!vexaAds || !vexaAds->splashAd) return;
    // Disposed before the pointer is cleared, since dropping the reference is not the same as
    // telling the network to let the ad go.
    vexaAds->splashAd->Dispose();
    vexaAds->splashAd = nullptr;
}

void VexaBUSplashAd::Settle(const std::shared_ptr<VexaAds>& vexaAds) {
    if (vexaAds) vexaAds->splashUnderway = false;
}

void VexaBUSplashAd::LoadAndShowSplashAd(const std::shared_ptr<VexaAds>& vexaAds) {
    if (!vexaAds) return;
    // A splash left from an earlier request goes first, because the bridge has room for one.
    Release(vexaAds);
    const platform::ScreenInfo screen = CurrentScreen();
    // Both sizes divide by this: 1080 by 2340 pixels at 440 dpi gives 2.75, so about 392.7 by
    // 850.9, rounded to 393 by 851 units.
    const float density = DensityOf(screen);
    // The screen in density-independent units, rounded half up, in single precision.
    const float expressWidth = static_cast<float>(static_cast<int>(screen.width / density + 0.5f));
    const float expressHeight =
        static_cast<float>(static_cast<int>(screen.height / density + 0.5f));
    // The image size is given in raw pixels, unlike the express size above, so it is not divided
    // by the density.
    const platform::ScreenInfo imageScreen = CurrentScreen();
    const platform::AdRequest request =
        platform::AdRequest::Builder()
            .SetSlotId(AdsBUSplashId())
            .SetExpressViewAcceptedSize(expressWidth, expressHeight)
            .SetImageAcceptedSize(imageScreen.width, imageScreen.height)
            .SetMediationAdOptions(platform::MediationAdOptions::Builder()
                                       .SetScenarioId("ScenarioId")
                                       .SetBidNotify(true)
                                       .Build())
            .Build();
    const platform::AdLoader loader = platform::AdSdk::CreateAdLoader();
    auto listener = std::make_shared<SplashAdListener>(vexaAds);
    // Set before the load call, so a failure reported from inside that call clears the flag last
    // instead of being overwritten here.
    vexaAds->splashUnderway = true;
    loader.LoadSplashAd(request, listener, LoadTimeoutMs, true);
}

void VexaBUSplashAd::ShowSplashAd(const std::shared_ptr<VexaAds>& vexaAds) {
    platform::Log("VexaM_Kiln SetSplashInteractionListener Invoke");
    // The line above is logged even when there is nothing to show.
    if (!vexaAds || !vexaAds->splashAd) return;
    platform::SplashAd& ad = *vexaAds->splashAd;
    // All three listeners are registered before Show, so that events raised while the splash comes
    // up find them in place.
    ad.SetInteractionListener(std::make_shared<SplashAdInteractionListener>(vexaAds), true);
    ad.SetDownloadListener(std::make_shared<AppDownloadListener>(vexaAds), true);
    ad.SetAdEventListener(std::make_shared<ZelkAdInteractionListener>(), true);
    ad.Show();
}

void VexaBUSplashAd::LogMediationInfo(const std::shared_ptr<VexaAds>& vexaAds) {
    if (!vexaAds || !vexaAds->splashAd) return;
    // The manager may be null here; Write accepts that.
    MediationReport::Write(vexaAds->splashAd->GetMediationManager());
}

// --- SplashAdListener ---

void VexaBUSplashAd::SplashAdListener::OnSplashLoadFail(int code, const std::string& message) {
    const bool onMain = AdCallbackLog::OnMainThread(vexaAds);
    // Used in both lines: code 20 with message "none" gives "20:none". It is joined outside
    // Format, so braces in the network's message are left alone.
    const std::string reason = std::to_string(code) + ":" + message;
    AdCallbackLog::Write(
        onMain,
        "VexaM_Kiln splash load OnSplashLoadFail:" + reason +
            AdCallbackLog::Format(" on main thread: {0}", {AdCallbackLog::Flag(onMain)}),
        "OnSplashLoadFail:" + reason);
    // Each helper does nothing on an expired bridge, so the lock needs no check here.
    Release(vexaAds.lock());
    Settle(vexaAds.lock());
}

// Loading alone stores nothing: the ad is taken from the render callback, and the underway flag
// stays set until then.
void VexaBUSplashAd::SplashAdListener::OnSplashLoadSuccess(std::shared_ptr<platform::SplashAd>) {
    platform::Log("VexaM_Kiln OnSplashLoadSuccess");
}

void VexaBUSplashAd::SplashAdListener::OnSplashRenderSuccess(
    std::shared_ptr<platform::SplashAd> ad) {
    const bool onMain = AdCallbackLog::OnMainThread(vexaAds);
    AdCallbackLog::Write(onMain, Flagged("splash load OnRenderSuccess:on main thread: {0}", onMain),
                         "OnRenderSuccess");
    const std::shared_ptr<VexaAds> bridge = vexaAds.lock();
    // With the bridge gone there is nowhere to hold the ad, so it is neither stored nor shown.
    if (!bridge) return;
    // Stored before the call below, which shows whatever splash the bridge holds and takes no ad
    // of its own.
    bridge->splashAd = std::move(ad);
    ShowSplashAd(bridge);
}

void VexaBUSplashAd::SplashAdListener::OnSplashRenderFail(int, const std::string&) {
    platform::Log("VexaM_Kiln OnRenderFailed");
    // There is no Release here because a splash is stored only once it has rendered; clearing the
    // flag is what stops the game waiting for it.
    Settle(vexaAds.lock());
}

// --- SplashAdInteractionListener ---

void VexaBUSplashAd::SplashAdInteractionListener::OnAdClicked(int type) {
    const bool onMain = AdCallbackLog::OnMainThread(vexaAds);
    // Two placeholders are filled here: type 2 goes in at {0} and the thread flag at {1}.
    AdCallbackLog::Write(
        onMain,
        "VexaM_Kiln " + AdCallbackLog::Format("splash Ad OnAdClicked type {0} on main thread: {1}",
                                              {std::to_string(type), AdCallbackLog::Flag(onMain)}),
        "Splash OnAdClicked");
}

void VexaBUSplashAd::SplashAdInteractionListener::OnAdDidShow(int) {
    const bool onMain = AdCallbackLog::OnMainThread(vexaAds);
    AdCallbackLog::Write(onMain, Flagged("splash Ad OnAdDidShow on main thread: {0}", onMain),
                         "Splash OnAdDidShow");
    // The report reads the splash held by the bridge, so it has to be written before closing
    // releases it.
    LogMediationInfo(vexaAds.lock());
}

void VexaBUSplashAd::SplashAdInteractionListener::OnAdWillShow(int) {
    const bool onMain = AdCallbackLog::OnMainThread(vexaAds);
    AdCallbackLog::Write(onMain, Flagged("splash Ad OnAdWillShow on main thread: {0}", onMain),
                         "Splash OnAdWillShow");
}

void VexaBUSplashAd::SplashAdInteractionListener::OnAdClose(int type) {
    const bool onMain = AdCallbackLog::OnMainThread(vexaAds);
    // Unlike the other interaction callbacks, the tagged line carries no thread flag; the flag
    // still decides whether the second line is written.
    AdCallbackLog::Write(onMain, "VexaM_Kiln OnAdClose tpye = " + std::to_string(type),
                         "Splash OnAdClose");
    Release(vexaAds.lock());
    // Cleared after the release, so the splash counts as underway until its ad has been disposed.
    Settle(vexaAds.lock());
}
