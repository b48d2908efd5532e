/*
 * Requests a rewarded video, shows it once loaded and passes the outcome to the caller's two
 * callbacks. They travel from LoadReward into RewardVideoAdListener, and from there through
 * ShowReward into RewardAdInteractionListener, which reports the reward, a video error or an early
 * close. The ad itself waits in the rewardAd field of the shared VexaAds object, filled on load
 * and emptied on close or by the next request. Play-again videos have their own listener, which
 * gets no callbacks and so can only log, and a controller that answers whether another video may
 * follow.
 */
#include "ads/vexa_reward_ad.hpp"

#include <utility>

#include "ads/ad_callback_log.hpp"
#include "ads/app_download_listener.hpp"
#include "ads/mediation_report.hpp"
#include "ads/vexa_ads.hpp"
#include "ads/zelk_ad_interaction_listener.hpp"
#include "core/build_settings.hpp"
#include "platform/sdk/ads/ad_sdk.hpp"
#include "platform/sdk/ads/reward_extra_info.hpp"

using platform::LogLevel;

namespace {

// The usual callback: "VexaM_Kiln " + the pattern with the flag in {0}, then `mainLine`.
void LogCallback(const std::weak_ptr<VexaAds>& vexaAds, const char* pattern,
                 const std::string& mainLine, LogLevel firstLevel = LogLevel::Info,
                 LogLevel mainLevel = LogLevel::Info) {
    // One flag serves both the {0} text and Write. The two levels are separate, so a caller can
    // raise the first text to an error and leave the main line at info.
    const bool onMain = AdCallbackLog::OnMainThread(vexaAds);
    AdCallbackLog::Write(
        onMain, "VexaM_Kiln " + AdCallbackLog::Format(pattern, {AdCallbackLog::Flag(onMain)}),
        mainLine, firstLevel, mainLevel);
}

// The reward line of either ad: `head` + verify, reward type, `extraLabel` + details, flag.
std::string RewardText(const char* head, bool isRewardValid, int rewardType, const char* extraLabel,
                       const platform::RewardExtraInfo* extraInfo, bool onMain) {
    // The details are joined on as plain text and only the last piece goes through Format, so
    // braces inside them are not taken for placeholders. A null `extraInfo` adds nothing after its
    // label. With type 0 and the label " extraInfo: ", the middle reads " rewardType:0 extraInfo:
    // ".
    return std::string(head) + platform::BoolText(isRewardValid) +
           " rewardType:" + std::to_string(rewardType) + extraLabel +
           (extraInfo ? extraInfo->ToText() : "") +
           AdCallbackLog::Format(" on main thread: {0}", {AdCallbackLog::Flag(onMain)});
}

}  // namespace

// The first call reads the setting and the static keeps it for the rest of the run.
const std::string& VexaRewardAd::AdsPuBuLiuId() {
    static const std::string id = BuildSettings::Text("ads.slots.reward");
    return id;
}

const std::string& VexaRewardAd::AdsRewardId() {
    static const std::string id = BuildSettings::Text("ads.slots.rewardSpare");
    return id;
}

void VexaRewardAd::LoadReward(const std::shared_ptr<VexaAds>& vexaAds,
                              platform::Function<void(bool)> callback, RewardMissAction onMiss) {
    // A null `vexaAds` ends the call before a listener exists, so neither callback is called.
    if (!vexaAds) return;
    // At most one rewarded ad is held. The old one is disposed before its pointer is dropped, and
    // the field stays empty until the new ad has loaded.
    if (vexaAds->rewardAd) {
        vexaAds->rewardAd->Dispose();
        vexaAds->rewardAd = nullptr;
    }
    // The image size is a fixed portrait 1080 by 1920, matching the vertical orientation, and does
    // not depend on the screen.
    const platform::AdRequest request = platform::AdRequest::Builder()
                                            .SetSlotId(AdsPuBuLiuId())
                                            .SetSupportDeepLink(true)
                                            .SetImageAcceptedSize(1080, 1920)
                                            .SetOrientation(platform::AdOrientation::Vertical)
                                            .Build();
    const platform::AdLoader loader = platform::AdSdk::CreateAdLoader();
    // Both callbacks are moved into the listener, which owns them while the request is pending;
    // they must not be used in this method afterwards.
    auto listener =
        std::make_shared<RewardVideoAdListener>(vexaAds, std::move(callback), std::move(onMiss));
    loader.LoadRewardVideoAd(request, listener, true);
}

void VexaRewardAd::ShowReward(const std::shared_ptr<VexaAds>& vexaAds,
                              platform::Function<void(bool)> action, RewardMissAction onMiss) {
    if (!vexaAds) return;
    if (!vexaAds->rewardAd) {
        platform::LogError("VexaM_Kiln 请先加载广告");
        return;
    }
    platform::RewardVideoAd& ad = *vexaAds->rewardAd;
    // Of the objects registered here, only this listener receives the callbacks, so the outcome of
    // a showing is reported from one place.
    ad.SetInteractionListener(
        std::make_shared<RewardAdInteractionListener>(vexaAds, action, std::move(onMiss)), true);
    // Gets VexaAds alone: without `action` or `onMiss`, a play-again video cannot pay a second
    // reward.
    ad.SetAgainInteractionListener(std::make_shared<RewardAgainAdInteractionListener>(vexaAds),
                                   true);
    ad.SetDownloadListener(std::make_shared<AppDownloadListener>(vexaAds), true);
    ad.SetAdEventListener(std::make_shared<ZelkAdInteractionListener>(), true);
    // Registered before Show like the listeners, so the controller is in place when the ad asks
    // about a further video.
    ad.SetPlayAgainController(std::make_shared<RewardAdPlayAgainController>(vexaAds), true);
    ad.Show();
}

// Null and an empty field both end here quietly, so OnAdShow can pass the result of lock() as it
// is.
void VexaRewardAd::LogMediationInfo(const std::shared_ptr<VexaAds>& vexaAds) {
    if (!vexaAds || !vexaAds->rewardAd) return;
    MediationReport::Write(vexaAds->rewardAd->GetMediationManager());
}

// --- RewardVideoAdListener ---

void VexaRewardAd::RewardVideoAdListener::OnError(int code, const std::string& message) {
    const bool onMain = AdCallbackLog::OnMainThread(_vexaAds);
    // The level applies to both lines: code 20001 logs two warnings, while any other code, such as
    // 1, logs two errors.
    const LogLevel level = code == NoFillCode ? LogLevel::Warning : LogLevel::Error;
    AdCallbackLog::Write(
        onMain,
        "VexaM_Kiln " + AdCallbackLog::Format("OnRewardError:{0} on main thread:{1}",
                                              {message, AdCallbackLog::Flag(onMain)}),
        "OnRewardError: " + message, level, level);
    // A load error goes to the miss action, and `_action` is not called with false. The test is
    // needed because the miss action may be empty.
    if (_onMiss) _onMiss(RewardMiss::Unavailable);
}

void VexaRewardAd::RewardVideoAdListener::OnRewardVideoAdLoad(
    std::shared_ptr<platform::RewardVideoAd> ad) {
    LogCallback(_vexaAds, "OnRewardVideoAdLoad on main thread: {0}", "OnRewardVideoAdLoad");
    const std::shared_ptr<VexaAds> vexaAds = _vexaAds.lock();
    // With VexaAds gone the ad is neither stored nor shown, and neither callback runs.
    if (!vexaAds) return;
    // Stored first, because ShowReward looks for the ad in this field and would otherwise log its
    // error and stop.
    vexaAds->rewardAd = std::move(ad);
    // The callbacks are passed as copies, so this listener keeps its own.
    ShowReward(vexaAds, _action, _onMiss);
}

void VexaRewardAd::RewardVideoAdListener::OnRewardVideoCached() {
    LogCallback(_vexaAds, "OnRewardVideoCached on main thread: {0}", "OnRewardVideoCached");
}

void VexaRewardAd::RewardVideoAdListener::OnRewardVideoCached(
    std::shared_ptr<platform::RewardVideoAd>) {
    // Writes a single log line directly instead of going through Write, so there is no second text
    // here. The ad passed in is ignored, since OnRewardVideoAdLoad is the place that stores it.
    const bool onMain = AdCallbackLog::OnMainThread(_vexaAds);
    platform::Log("VexaM_Kiln " +
                  AdCallbackLog::Format("OnRewardVideoCached RewardVideoAd ad on main thread: {0}",
                                        {AdCallbackLog::Flag(onMain)}));
}

// --- RewardAdInteractionListener ---

void VexaRewardAd::RewardAdInteractionListener::OnAdShow() {
    LogCallback(_vexaAds, "rewardVideoAd show on main thread: {0}", "rewardVideoAd show");
    // Reads the held ad, so it belongs here, while the ad is showing and before OnAdClose clears
    // the field.
    LogMediationInfo(_vexaAds.lock());
}

void VexaRewardAd::RewardAdInteractionListener::OnAdVideoBarClick() {
    LogCallback(_vexaAds, "rewardVideoAd bar click on main thread: {0}", "rewardVideoAd bar click");
}

void VexaRewardAd::RewardAdInteractionListener::OnAdClose() {
    LogCallback(_vexaAds, "rewardVideoAd close on main thread: {0}", "rewardVideoAd close");
    // The ad is released before the miss action runs, so a new request started from that action
    // finds no old ad to dispose.
    const std::shared_ptr<VexaAds> vexaAds = _vexaAds.lock();
    if (vexaAds && vexaAds->rewardAd) {
        vexaAds->rewardAd->Dispose();
        vexaAds->rewardAd = nullptr;
    }
    // A close with no earlier answer reports ClosedEarly. After a reward or a video error
    // `answered_` is true, so the close adds no second outcome.
    if (!answered_ && _onMiss) _onMiss(RewardMiss::ClosedEarly);
}

void VexaRewardAd::RewardAdInteractionListener::OnVideoComplete() {
    // Reaching the end is not the reward: `answered_` stays false until OnRewardArrived, and a
    // close before that still counts as a miss.
    LogCallback(_vexaAds, "rewardVideoAd complete on main thread: {0}", "rewardVideoAd complete");
}

void VexaRewardAd::RewardAdInteractionListener::OnVideoSkip() {
    // A skip is only logged; if no reward or error follows, OnAdClose reports it as ClosedEarly.
    LogCallback(_vexaAds, "rewardVideoAd skip on main thread: {0}", "rewardVideoAd skip");
}

void VexaRewardAd::RewardAdInteractionListener::OnVideoError() {
    LogCallback(_vexaAds, "rewardVideoAd error on main thread: {0}", "rewardVideoAd error",
                LogLevel::Error);
    // Set before the callback and even when it is empty, so a close during or after the callback
    // is not reported as a miss.
    answered_ = true;
    if (_action) _action(false);
}

void VexaRewardAd::RewardAdInteractionListener::OnRewardArrived(
    bool isRewardValid, int rewardType, const platform::RewardExtraInfo* extraInfo) {
    const bool onMain = AdCallbackLog::OnMainThread(_vexaAds);
    // The same text serves both lines; the first only adds the "VexaM_Kiln " prefix.
    const std::string text = RewardText("OnRewardArrived verify:", isRewardValid, rewardType,
                                        " extraInfo: ", extraInfo, onMain);
    AdCallbackLog::Write(onMain, "VexaM_Kiln " + text, text);
    // `isRewardValid` goes into the log but does not choose the result: false still leads to
    // `_action(true)`. The flag is set first so that the following close is not a miss.
    answered_ = true;
    if (_action) _action(true);
}

// --- RewardAgainAdInteractionListener ---

std::string VexaRewardAd::RewardAgainAdInteractionListener::AgainLine(const char* ending) const {
    // With a count of 2 and the ending " 次再看 rewardPlayAgain show" the line reads "Callback --> 第
    // 2 次再看 rewardPlayAgain show". The count becomes 0 when VexaAds has gone, so the line can
    // still be written.
    const std::shared_ptr<VexaAds> vexaAds = _vexaAds.lock();
    return "Callback --> 第 " + std::to_string(vexaAds ? vexaAds->MNowPlayAgainCount : 0) + ending;
}

void VexaRewardAd::RewardAgainAdInteractionListener::OnAdShow() {
    LogCallback(_vexaAds, "again rewardVideoAd show on main thread: {0}",
                AgainLine(" 次再看 rewardPlayAgain show"));
}

void VexaRewardAd::RewardAgainAdInteractionListener::OnAdVideoBarClick() {
    LogCallback(_vexaAds, "again rewardVideoAd bar click on main thread: {0}",
                AgainLine(" 次再看 rewardPlayAgain bar click"));
}

void VexaRewardAd::RewardAgainAdInteractionListener::OnAdClose() {
    // The shared field is left alone here; releasing the ad is the task of the first listener's
    // OnAdClose.
    platform::Log("VexaM_Kiln OnAdClose");
}

void VexaRewardAd::RewardAgainAdInteractionListener::OnVideoComplete() {
    LogCallback(_vexaAds, "again rewardVideoAd complete on main thread: {0}",
                AgainLine(" 次再看 rewardPlayAgain complete"));
}

void VexaRewardAd::RewardAgainAdInteractionListener::OnVideoSkip() {
    LogCallback(_vexaAds, "again rewardVideoAd skip on main thread: {0}",
                AgainLine(" 次再看 rewardPlayAgain has OnVideoSkip"));
}

void VexaRewardAd::RewardAgainAdInteractionListener::OnVideoError() {
    // Both lines are errors here, whereas the first ad's OnVideoError raises only its first text.
    // No callback is told.
    LogCallback(_vexaAds, "again rewardVideoAd error on main thread: {0}",
                AgainLine(" 次再看 rewardPlayAgain error"), LogLevel::Error, LogLevel::Error);
}

void VexaRewardAd::RewardAgainAdInteractionListener::OnRewardArrived(
    bool isRewardValid, int rewardType, const platform::RewardExtraInfo* extraInfo) {
    // Builds its text like the first ad's reward line, with "again" in front and no space after
    // "extraInfo:", and stops at logging.
    const bool onMain = AdCallbackLog::OnMainThread(_vexaAds);
    const std::string text = RewardText("again OnRewardArrived verify:", isRewardValid, rewardType,
                                        " extraInfo:", extraInfo, onMain);
    AdCallbackLog::Write(onMain, "VexaM_Kiln " + text, text);
}

// --- RewardAdPlayAgainController ---

void VexaRewardAd::RewardAdPlayAgainController::GetPlayAgainCondition(
    int nextPlayAgainCount, platform::Function<void(const platform::PlayAgainAnswer&)> callback) {
    platform::Log("VexaM_Kiln Reward GetPlayAgainCondition");
    // Storing the count needs VexaAds, but the answer below does not, so the ad gets its reply
    // even after VexaAds has gone.
    if (const std::shared_ptr<VexaAds> vexaAds = _vexaAds.lock())
        vexaAds->MNextPlayAgainCount = nextPlayAgainCount;
    // The reward amount shown equals the ordinal of the next video: for a count of 2 the text is
    // "2个".
    const std::string rewardCount = std::to_string(nextPlayAgainCount) + "个";
    const platform::PlayAgainAnswer answer{true, "金币", rewardCount};
    // The answer is handed over before this method returns; an empty callback is skipped.
    if (callback) callback(answer);
}
