/*
 * Shows an express banner and passes its events to the app. Listeners set by the app wait in the
 * pending fields until ShowAt copies them into the slots that events are delivered through. The
 * banner's view then calls the report methods, and a chosen dislike reason ends in the close
 * event.
 */
#include "platform/sdk/ads/express_banner_ad.hpp"

#include "platform/sdk/ads/demo/demo_ad_script.hpp"
#include "platform/sdk/ads/demo/demo_banner_view.hpp"

namespace platform {

// Both lists hold the same reasons in the same order, so an index means the same thing in either
// language.
const std::vector<std::string>& ExpressBannerAd::DislikeReasons(bool chinese) {
    static const std::vector<std::string> english = {"Not interested", "Seen it too often",
                                                     "Misleading", "Covers the game"};
    static const std::vector<std::string> inChinese = {"不感兴趣", "看过太多次", "内容误导",
                                                       "挡住了游戏"};
    return chinese ? inChinese : english;
}

void ExpressBannerAd::SetInteractionListener(std::shared_ptr<BannerInteractionListener> listener) {
    if (!IsDisposed()) pendingInteraction_ = std::move(listener);
}

void ExpressBannerAd::SetDislikeListener(std::shared_ptr<DislikeListener> listener) {
    if (!IsDisposed()) pendingDislike_ = std::move(listener);
}

// Pending and active listeners are both dropped, so the ad keeps none of them alive.
void ExpressBannerAd::ForgetListeners() {
    pendingInteraction_.reset();
    pendingDislike_.reset();
    interaction_ = {};
    dislike_ = {};
}

void ExpressBannerAd::ShowAt(float x, float y) {
    if (!StartShowing()) return;
    // Copied at this point: a listener set after the banner is shown does not replace the one in
    // use.
    interaction_ = {pendingInteraction_, true};
    dislike_ = {pendingDislike_, true};
    position_ = {x, y};
    // A scripted render failure ends here, with no view, no show event and no shown report.
    if (script().bannerRenderFails) {
        Deliver(interaction_, [](BannerInteractionListener& l) {
            l.OnAdViewRenderError(107, "demo: the banner could not be rendered");
        });
        return;
    }
    GameObject* root = CreateView("DemoBannerAd");
    if (!root) return;
    // The view shares ownership of the ad. shared_from_this needs the ad to be held by a
    // shared_ptr already.
    root->AddComponent<DemoBannerView>(
        std::static_pointer_cast<ExpressBannerAd>(shared_from_this()));
    const float width = request().expressWidth;
    const float height = request().expressHeight;
    // The render result goes out before the show event, with the size taken from the request.
    Deliver(interaction_,
            [width, height](BannerInteractionListener& l) { l.OnAdViewRenderSucc(width, height); });
    Deliver(interaction_, [](BannerInteractionListener& l) { l.OnAdShow(); });
    ReportShownEvent();
}

void ExpressBannerAd::ReportClicked() {
    Deliver(interaction_, [](BannerInteractionListener& l) { l.OnAdClicked(); });
    ReportCallToAction();
}

void ExpressBannerAd::ReportDislikeShow() {
    Deliver(dislike_, [](DislikeListener& l) { l.OnShow(); });
}

void ExpressBannerAd::ReportDislikeCancel() {
    Deliver(dislike_, [](DislikeListener& l) { l.OnCancel(); });
}

void ExpressBannerAd::ReportDislikeSelected(int index, bool chinese) {
    const auto& reasons = DislikeReasons(chinese);
    // An index outside the list, such as -1 or 4, gives an empty reason, while the index itself is
    // passed on unchanged.
    const std::string reason =
        index >= 0 && index < static_cast<int>(reasons.size()) ? reasons[index] : std::string();
    // The final false is the enforce argument: hiding the banner is not forced by the network.
    Deliver(dislike_, [index, reason](DislikeListener& l) { l.OnSelected(index, reason, false); });
    Deliver(interaction_, [](BannerInteractionListener& l) { l.OnAdClose(); });
}

}  // namespace platform
