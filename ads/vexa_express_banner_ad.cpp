/*
 * Requests a banner sized to the screen, keeps it in the shared VexaAds object and shows it from
 * the load callback. LoadExpressBannerAd releases the held banner and sends the request;
 * OnBannerAdLoad later stores the result in expressBannerAd and calls ShowExpressBannerAd, which
 * attaches the listeners and shows it. That field is the state the steps share: a new load or a
 * dislike choice empties it, and showing needs it filled. The listeners hold VexaAds weakly and
 * lock it when they need the banner, so a callback that comes after it has gone touches no banner.
 */
#include "ads/vexa_express_banner_ad.hpp"

#include <utility>

#include "ads/ad_callback_log.hpp"
#include "ads/app_download_listener.hpp"
#include "ads/mediation_report.hpp"
#include "ads/vexa_ads.hpp"
#include "ads/zelk_ad_interaction_listener.hpp"
#include "core/build_settings.hpp"
#include "platform/engine/number_text.hpp"
#include "platform/engine/world.hpp"
#include "platform/sdk/ads/ad_sdk.hpp"

using platform::LogLevel;

namespace {

// Without a current world this gives a default ScreenInfo, so callers need no null check; SizeFor
// copes with a dpi of zero.
platform::ScreenInfo CurrentScreen() {
    platform::World* world = platform::World::CurrentOrNull();
    return world ? world->Screen() : platform::ScreenInfo{};
}

// Up to 7 significant digits, no trailing zeros: 2.75, 2.
std::string ShortFloat(float value) {
    return platform::GeneralText(value, 7);
}

// The thread check goes through the weak pointer, so listeners can log without locking VexaAds
// first. `firstLevel` applies to the first text; the main line keeps the default level of Write.
void LogCallback(const std::weak_ptr<VexaAds>& vexaAds, const std::string& first,
                 const std::string& mainLine, LogLevel firstLevel = LogLevel::Info) {
    AdCallbackLog::Write(AdCallbackLog::OnMainThread(vexaAds), first, mainLine, firstLevel);
}

}  // namespace

// The setting is read on the first call and kept in a function-local static, so later calls return
// the same string and a setting changed afterwards has no effect.
const std::string& VexaExpressBannerAd::AdsPuBuLiuBannerId() {
    static const std::string id = BuildSettings::Text("ads.slots.banner");
    return id;
}

const std::string& VexaExpressBannerAd::AdsBannerId() {
    static const std::string id = BuildSettings::Text("ads.slots.bannerSpare");
    return id;
}

// Converts pixels to density-independent units. A screen 1080 pixels wide at 480 dpi gives 1080 /
// 480 * 160 = 360 units, and the height is 360 / 250 * 60 = 86.4, cut to 86. The screen's own
// height plays no part.
VexaExpressBannerAd::Size VexaExpressBannerAd::SizeFor(const platform::ScreenInfo& screen) {
    // A zero or negative dpi counts as 160, where one pixel is one unit: this avoids dividing by
    // zero, and a width of 800 pixels stays 800.
    const float dpi = screen.dpi > 0 ? screen.dpi : 160.0f;
    const int w = static_cast<int>(static_cast<float>(screen.width) / dpi * 160);
    // Uses the width already cut to a whole number, so the ratio holds for the size really
    // requested. The cast drops the fraction, so a width of 4 or less gives a height of 0.
    const int h = static_cast<int>(static_cast<float>(w) / 250 * 60);
    return {w, h};
}

void VexaExpressBannerAd::LoadExpressBannerAd(const std::shared_ptr<VexaAds>& vexaAds) {
    if (!vexaAds) return;
    // Dispose has to come before the field is cleared, because clearing it gives up the pointer
    // the call goes through. From here until the new banner loads, ShowExpressBannerAd finds
    // nothing to show.
    if (vexaAds->expressBannerAd) {
        vexaAds->expressBannerAd->Dispose();
        vexaAds->expressBannerAd = nullptr;
    }
    const Size size = SizeFor(CurrentScreen());
    // The value logged as dpi is the screen's ratio to 160, so 440 dpi prints 2.75. It is taken
    // from the raw screen value, without the fallback in SizeFor.
    platform::Log("VexaM_Kiln express banner w: " + std::to_string(size.w) + ", h: " +
                  std::to_string(size.h) + ", dpi: " + ShortFloat(CurrentScreen().dpi / 160.0f));
    // The accepted size is in the units SizeFor returns, not in pixels. The slide interval is the
    // same constant that ShowExpressBannerAd sets again on the loaded ad.
    const platform::AdRequest request =
        platform::AdRequest::Builder()
            .SetSlotId(AdsPuBuLiuBannerId())
            .SetSlideIntervalTime(SlideIntervalMs)
            .SetExpressViewAcceptedSize(static_cast<float>(size.w), static_cast<float>(size.h))
            .SetMediationAdOptions(platform::MediationAdOptions::Builder()
                                       .SetBidNotify(true)
                                       .SetScenarioId("kiln-SetScenarioId")
                                       .SetMessengerAppId("obxk-afQynBm")
                                       .SetShowCloseButton(true)
                                       .SetMuted(true)
                                       .SetVolume(0.7f)
                                       .Build())
            .Build();
    const platform::AdLoader loader = platform::AdSdk::CreateAdLoader();
    // The listener turns the shared pointer into a weak one, so a pending request does not keep
    // VexaAds alive.
    auto listener = std::make_shared<ExpressBannerAdListener>(vexaAds);
    loader.LoadExpressBannerAd(request, listener, true);
}

void VexaExpressBannerAd::ShowExpressBannerAd(const std::shared_ptr<VexaAds>& vexaAds) {
    if (!vexaAds) return;
    if (!vexaAds->expressBannerAd) {
        platform::LogError("VexaM_Kiln 请先加载广告");
        return;
    }
    platform::ExpressBannerAd& ad = *vexaAds->expressBannerAd;
    // Everything is registered before ShowAt, so events raised while the banner appears already
    // have a receiver. Each call makes new listener objects.
    ad.SetSlideIntervalTime(SlideIntervalMs);
    ad.SetInteractionListener(std::make_shared<ExpressBannerInteractionListener>(vexaAds));
    ad.SetDislikeListener(std::make_shared<ExpressAdDislikeCallback>(vexaAds));
    ad.SetDownloadListener(std::make_shared<AppDownloadListener>(vexaAds), true);
    ad.SetAdEventListener(std::make_shared<ZelkAdInteractionListener>(), true);
    ad.ShowAt(ShowX, ShowY);
}

// Accepts null, so OnAdShow can pass the result of lock() straight in.
void VexaExpressBannerAd::LogMediationInfo(const std::shared_ptr<VexaAds>& vexaAds) {
    if (!vexaAds || !vexaAds->expressBannerAd) return;
    MediationReport::Write(vexaAds->expressBannerAd->GetMediationManager());
}

// --- ExpressBannerAdListener ---

VexaExpressBannerAd::ExpressBannerAdListener::ExpressBannerAdListener(
    const std::shared_ptr<VexaAds>& vexaAds)
    : vexaAds(vexaAds) {
    // `this->` picks the weak member, which is already initialised here; the bare name would mean
    // the constructor's shared pointer parameter.
    if (AdCallbackLog::OnMainThread(this->vexaAds)) platform::Log("ExpressBannerAdListener");
}

// Only the first text carries the message; the main line is fixed and the code is not logged. No
// new request follows, so the next banner needs another call to LoadExpressBannerAd.
void VexaExpressBannerAd::ExpressBannerAdListener::OnError(int, const std::string& message) {
    LogCallback(vexaAds, "VexaM_Kiln onExpressAdError: " + message, "onExpressBannerAdError");
}

void VexaExpressBannerAd::ExpressBannerAdListener::OnBannerAdLoad(
    std::shared_ptr<platform::ExpressBannerAd> ad) {
    LogCallback(vexaAds, "VexaM_Kiln OnExpressBannerAdLoad", "OnExpressBannerAdLoad");
    // If VexaAds has gone there is nowhere to keep the banner, so it is neither stored nor shown.
    const std::shared_ptr<VexaAds> bridge = vexaAds.lock();
    if (!bridge) return;
    // Must be stored before the next call, since ShowExpressBannerAd takes the banner from this
    // field and not from an argument.
    bridge->expressBannerAd = std::move(ad);
    ShowExpressBannerAd(bridge);
}

// --- ExpressBannerInteractionListener ---

void VexaExpressBannerAd::ExpressBannerInteractionListener::OnAdViewRenderSucc(float, float) {
    LogCallback(vexaAds, "VexaM_Kiln express banner OnAdViewRenderSucc",
                "express banner OnAdViewRenderSucc:");
}

void VexaExpressBannerAd::ExpressBannerInteractionListener::OnAdViewRenderError(
    int code, const std::string& message) {
    // Code and message go into the main line only; the first text stays fixed.
    LogCallback(
        vexaAds, "VexaM_Kiln express banner OnAdViewRenderError",
        "express banner OnAdViewRenderError code: " + std::to_string(code) + ", msg: " + message);
}

void VexaExpressBannerAd::ExpressBannerInteractionListener::OnAdShow() {
    LogCallback(vexaAds, "VexaM_Kiln OnAdShow", "OnAdShow:");
    LogMediationInfo(vexaAds.lock());
}

void VexaExpressBannerAd::ExpressBannerInteractionListener::OnAdClicked() {
    LogCallback(vexaAds, "VexaM_Kiln OnAdClicked", "OnAdClicked:");
    const std::shared_ptr<VexaAds> bridge = vexaAds.lock();
    // The banner may already have been released by a dislike choice or a new load, so the field is
    // checked as well as VexaAds.
    if (bridge && bridge->expressBannerAd)
        bridge->expressBannerAd->ReportDislikeEvent("vexam_kiln expressBanner dislike test");
}

void VexaExpressBannerAd::ExpressBannerInteractionListener::OnAdClose() {
    // Logging only: the held banner stays in its field until a dislike choice or the next load
    // releases it.
    LogCallback(vexaAds, "VexaM_Kiln OnAdClose", "OnAdClose:");
}

void VexaExpressBannerAd::ExpressBannerInteractionListener::OnAdRemoved() {
    LogCallback(vexaAds, "VexaM_Kiln onAdRemoved", "onAdRemoved:");
}

// --- ExpressAdDislikeCallback ---

void VexaExpressBannerAd::ExpressAdDislikeCallback::OnSelected(int, const std::string& reason,
                                                               bool) {
    LogCallback(vexaAds, "VexaM_Kiln express banner dislike OnSelected:" + reason,
                "ExpressBannerAdDislikeCallback OnSelected", LogLevel::Error);
    // After this release no replacement is requested, and ShowExpressBannerAd logs its error until
    // another load has finished.
    const std::shared_ptr<VexaAds> bridge = vexaAds.lock();
    if (bridge && bridge->expressBannerAd) {
        bridge->expressBannerAd->Dispose();
        bridge->expressBannerAd = nullptr;
    }
}

void VexaExpressBannerAd::ExpressAdDislikeCallback::OnCancel() {
    // Cancelling the dialog leaves the held banner as it is.
    LogCallback(vexaAds, "VexaM_Kiln express banner dislike OnCancel",
                "ExpressBannerAdDislikeCallback cancle", LogLevel::Error);
}

void VexaExpressBannerAd::ExpressAdDislikeCallback::OnShow() {
    LogCallback(vexaAds, "VexaM_Kiln express banner dislike OnShow",
                "ExpressBannerAdDislikeCallback OnShow", LogLevel::Error);
}
