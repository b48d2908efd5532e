/*
 * Requests a vertical full-screen video, keeps it in the shared VexaAds object and shows it as
 * soon as it has loaded. LoadFullScreenVideoAd releases the held ad and sends the request;
 * OnFullScreenVideoAdLoad stores the result in fullScreenVideoAd and calls ShowFullScreenVideoAd,
 * which registers the listeners and then shows it. Closing the video disposes the ad and empties
 * the field, so another showing needs another load. The remaining events are logged, and showing
 * also writes the mediation report.
 */
#include "ads/vexa_full_screen_ad.hpp"

#include <utility>

#include "ads/ad_callback_log.hpp"
#include "ads/app_download_listener.hpp"
#include "ads/mediation_report.hpp"
#include "ads/vexa_ads.hpp"
#include "ads/zelk_ad_interaction_listener.hpp"
#include "core/build_settings.hpp"
#include "platform/sdk/ads/ad_sdk.hpp"

namespace {

// Takes the thread flag once and uses it twice: as the text put into {0} of the pattern and as the
// argument that tells Write which thread it is on. Both texts keep the default levels of Write.
void LogCallback(const std::weak_ptr<VexaAds>& vexaAds, const char* pattern, const char* mainLine) {
    const bool onMain = AdCallbackLog::OnMainThread(vexaAds);
    AdCallbackLog::Write(
        onMain, "VexaM_Kiln " + AdCallbackLog::Format(pattern, {AdCallbackLog::Flag(onMain)}),
        mainLine);
}

}  // namespace

// Read from the build settings on the first call and then kept, so the returned reference stays
// valid for later calls.
const std::string& VexaFullScreenAd::AdsFullScreenId() {
    static const std::string id = BuildSettings::Text("ads.slots.fullScreen");
    return id;
}

void VexaFullScreenAd::LoadFullScreenVideoAd(const std::shared_ptr<VexaAds>& vexaAds) {
    if (!vexaAds) return;
    // The old ad is disposed while the field still points to it, then the field is cleared. If the
    // new request fails, the field stays empty and nothing old can be shown.
    if (vexaAds->fullScreenVideoAd) {
        vexaAds->fullScreenVideoAd->Dispose();
        vexaAds->fullScreenVideoAd = nullptr;
    }
    const platform::AdRequest request =
        platform::AdRequest::Builder()
            .SetSlotId(AdsFullScreenId())
            .SetOrientation(platform::AdOrientation::Vertical)
            .SetMediationAdOptions(platform::MediationAdOptions::Builder()
                                       .SetScenarioId("ScenarioId")
                                       .SetUseSurfaceView(false)
                                       .SetBidNotify(true)
                                       .Build())
            .Build();
    const platform::AdLoader loader = platform::AdSdk::CreateAdLoader();
    // The listener keeps only a weak pointer to VexaAds, so a slow request does not extend its
    // life.
    auto listener = std::make_shared<FullScreenVideoAdListener>(vexaAds);
    loader.LoadFullScreenVideoAd(request, listener, true);
}

void VexaFullScreenAd::ShowFullScreenVideoAd(const std::shared_ptr<VexaAds>& vexaAds) {
    if (!vexaAds) return;
    if (!vexaAds->fullScreenVideoAd) {
        platform::LogError("VexaM_Kiln 请先加载广告");
        return;
    }
    platform::FullScreenVideoAd& ad = *vexaAds->fullScreenVideoAd;
    // All three listeners are registered before Show; the interaction listener matters most,
    // because its OnAdClose is what releases the ad after viewing.
    ad.SetInteractionListener(std::make_shared<FullScreenAdInteractionListener>(vexaAds), true);
    ad.SetDownloadListener(std::make_shared<AppDownloadListener>(vexaAds), true);
    ad.SetAdEventListener(std::make_shared<ZelkAdInteractionListener>(), true);
    ad.Show();
}

// Takes null as well as an empty field, which lets OnAdShow hand over the result of lock()
// unchecked.
void VexaFullScreenAd::LogMediationInfo(const std::shared_ptr<VexaAds>& vexaAds) {
    if (!vexaAds || !vexaAds->fullScreenVideoAd) return;
    MediationReport::Write(vexaAds->fullScreenVideoAd->GetMediationManager());
}

// --- FullScreenVideoAdListener ---

void VexaFullScreenAd::FullScreenVideoAdListener::OnError(int, const std::string& message) {
    // Does not use LogCallback, because this pattern has two placeholders and the first text needs
    // the error level. With the message "timeout" the first text begins "VexaM_Kiln
    // OnFullScreenError: timeout  on main thread: " and ends with the flag.
    const bool onMain = AdCallbackLog::OnMainThread(vexaAds);
    AdCallbackLog::Write(
        onMain,
        "VexaM_Kiln " + AdCallbackLog::Format("OnFullScreenError: {0}  on main thread: {1}",
                                              {message, AdCallbackLog::Flag(onMain)}),
        "OnFullScreenError: " + message, platform::LogLevel::Error);
}

void VexaFullScreenAd::FullScreenVideoAdListener::OnFullScreenVideoAdLoad(
    std::shared_ptr<platform::FullScreenVideoAd> ad) {
    LogCallback(vexaAds, "OnFullScreenAdLoad  on main thread: {0}", "OnFullScreenAdLoad");
    // Without VexaAds the loaded ad has no owner to keep it, so the callback ends after logging.
    const std::shared_ptr<VexaAds> bridge = vexaAds.lock();
    if (!bridge) return;
    // The field has to be filled before ShowFullScreenVideoAd runs, since that method reads the ad
    // from it.
    bridge->fullScreenVideoAd = std::move(ad);
    ShowFullScreenVideoAd(bridge);
}

void VexaFullScreenAd::FullScreenVideoAdListener::OnFullScreenVideoCached() {
    LogCallback(vexaAds, "OnFullScreenVideoCached  on main thread: {0}", "OnFullScreenVideoCached");
}

// Deliberately empty body: the ad was already taken over in OnFullScreenVideoAdLoad, and the
// overload without an argument writes the log line.
void VexaFullScreenAd::FullScreenVideoAdListener::OnFullScreenVideoCached(
    std::shared_ptr<platform::FullScreenVideoAd>) {}

// --- FullScreenAdInteractionListener ---

void VexaFullScreenAd::FullScreenAdInteractionListener::OnAdShow() {
    LogCallback(vexaAds, "fullScreenVideoAd show  on main thread: {0}", "fullScreenVideoAd show");
    // The report reads the ad from the shared field, so it has to be written before OnAdClose
    // empties that field.
    LogMediationInfo(vexaAds.lock());
}

void VexaFullScreenAd::FullScreenAdInteractionListener::OnAdVideoBarClick() {
    LogCallback(vexaAds, "fullScreenVideoAd bar click  on main thread: {0}",
                "fullScreenVideoAd bar click");
}

void VexaFullScreenAd::FullScreenAdInteractionListener::OnAdClose() {
    LogCallback(vexaAds, "fullScreenVideoAd close  on main thread: {0}", "fullScreenVideoAd close");
    const std::shared_ptr<VexaAds> bridge = vexaAds.lock();
    // Both checks are needed: VexaAds may have gone, and a new load may already have emptied the
    // field. Dispose comes first, as the pointer is lost once the field is cleared.
    if (bridge && bridge->fullScreenVideoAd) {
        bridge->fullScreenVideoAd->Dispose();
        bridge->fullScreenVideoAd = nullptr;
    }
}

void VexaFullScreenAd::FullScreenAdInteractionListener::OnVideoComplete() {
    // The end of the video does not release the ad; that waits for OnAdClose.
    LogCallback(vexaAds, "fullScreenVideoAd complete  on main thread: {0}",
                "fullScreenVideoAd complete");
}

void VexaFullScreenAd::FullScreenAdInteractionListener::OnVideoError() {
    // Logged at the default level, with no retry and no release here.
    LogCallback(vexaAds, "fullScreenVideoAd OnVideoError  on main thread: {0}",
                "fullScreenVideoAd OnVideoError");
}

void VexaFullScreenAd::FullScreenAdInteractionListener::OnSkippedVideo() {
    // The two texts differ: the first says "OnSkippedVideo", the main line says "skipped", which
    // matters when searching a log.
    LogCallback(vexaAds, "fullScreenVideoAd OnSkippedVideo  on main thread: {0}",
                "fullScreenVideoAd skipped");
}
