/*
 * Simulates an ad network inside one world. A load request is recorded and put in a list of timed
 * answers; BeforeUpdate counts the time down and runs the due ones, which build an ad or an error
 * and tell the listener at once or through the dispatcher's queue. The network also tracks the
 * root objects of ads on screen, to order them, to tell which points they cover and to reserve a
 * bottom band for banners. Init has to come before Start, and before a load falls due, for either
 * to succeed.
 */
#include "platform/sdk/ads/demo/demo_ad_network.hpp"

#include <algorithm>
#include <utility>

#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/sdk/ads/ad_main_thread_dispatcher.hpp"
#include "platform/sdk/ads/demo/demo_banner_view.hpp"
#include "platform/sdk/ads/express_banner_ad.hpp"
#include "platform/sdk/ads/full_screen_video_ad.hpp"
#include "platform/sdk/ads/reward_video_ad.hpp"
#include "platform/sdk/ads/splash_ad.hpp"
#include "platform/ui/ui_input.hpp"

// The web build runs without threads unless compiled for them: the start callback then
// comes from the next frame on the main thread.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define DEMO_ADS_HAVE_THREADS 0
#else
#define DEMO_ADS_HAVE_THREADS 1
#endif

namespace platform {
namespace {

// Fills one bidder's record. The serial is the number of ads made so far, so both records of one
// ad carry the same request id, "demo-request-0" for the first ad.
MediationAdEcpmInfo EcpmRecord(const std::string& network, const std::string& ecpm,
                               const AdRequest& request, AdFormat format, int serial) {
    MediationAdEcpmInfo info;
    info.sdkName = network;
    info.slotId = network + "-" + request.slotId;
    info.levelTag = "1";
    info.ecpm = ecpm;
    info.reqBiddingType = 1;
    info.requestId = "demo-request-" + std::to_string(serial);
    info.ritType = AdFormatName(format);
    info.segmentId = "0";
    info.channel = "demo";
    info.subChannel = "demo-sub";
    info.abTestId = "0";
    info.scenarioId = request.mediationOptions ? request.mediationOptions->scenarioId : "";
    info.customData = {{"source", "demo"}, {"format", AdFormatName(format)}};
    return info;
}

}  // namespace

DemoAdNetwork::~DemoAdNetwork() {
    // Destroying a std::thread that is still joinable terminates the program, so the thread is
    // finished first.
    JoinStartThread();
}

namespace {

// Tests the components of the overlay object itself, not those of its children. A null or inactive
// overlay covers nothing, and components without bounds are passed over.
bool CoversPoint(const GameObject* overlay, Vec2 worldPoint) {
    if (!overlay || !overlay->activeInHierarchy()) return false;
    for (std::size_t i = 0; i < overlay->ComponentCount(); ++i)
        if (auto bounds = overlay->ComponentAt(i)->WorldBounds())
            if (bounds->Contains(worldPoint)) return true;
    return false;
}

}  // namespace

DemoAdNetwork& DemoAdNetwork::Of(World& world) {
    DemoAdNetwork& network = world.Get<DemoAdNetwork>();
    // The queue is fetched again only when the weak pointer is empty or its queue has gone. The
    // ads made later receive this same pointer, so it has to be set before a load is answered.
    if (network.queue_.expired()) network.queue_ = world.Get<AdMainThreadDispatcher>().queue();
    network.world_ = &world;
    return network;
}

void DemoAdNetwork::Init(const AdSdkConfig& config) {
    config_ = config;
}

void DemoAdNetwork::Start(
    platform::Function<void(bool success, const std::string& message)> callback) {
    // Without a callback the call has no effect, and started_ stays as it was.
    if (!callback) return;
    // The outcome is settled here and captured by value, so the start thread reads no member of
    // the network and needs no lock.
    const bool success = config_.has_value() && !DemoAdScript::Current().startFails;
    const std::string message = !config_   ? "demo: start before init (code 4001)"
                                : !success ? "demo: start failed (code 4000)"
                                           : "demo network ready";
    // Once a start has succeeded this stays true, even if a later one fails.
    started_ = started_ || success;
#if DEMO_ADS_HAVE_THREADS
    // Assigning to a joinable std::thread terminates the program. A second Start therefore waits
    // here until the first one's callback has returned.
    JoinStartThread();
    startThread_ = std::thread(
        [callback = std::move(callback), success, message] { callback(success, message); });
#else
    startOnNextFrame_ = [callback = std::move(callback), success, message] {
        callback(success, message);
    };
#endif
}

void DemoAdNetwork::JoinStartThread() {
    if (startThread_.joinable()) startThread_.join();
}

void DemoAdNetwork::FrameStarted(World&) {
    JoinStartThread();
    // The screen may have changed (a window resized, a phone turned).
    if (bannerDp_.y > 0) FitBannerBand();
    if (startOnNextFrame_) {
        // The call is moved out and the member cleared before it runs, so a callback that calls
        // Start again leaves its new call in place for the next frame.
        auto start = std::move(startOnNextFrame_);
        startOnNextFrame_ = nullptr;
        start();
    }
}

void DemoAdNetwork::BeforeUpdate(World& world) {
    // Unscaled time keeps loads going while the game's time scale slows or stops the world.
    const float dt = world.time().unscaledDeltaTime;
    // The due answers leave the list before any runs: an answer delivered at once may make a
    // new request.
    std::vector<platform::Function<void()>> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        it->remaining -= dt;
        // The tolerance absorbs the rounding of repeated subtraction, which could otherwise cost
        // one more frame. Requests are scanned oldest first, so answers due in the same frame run
        // in the order they were asked for.
        if (it->remaining <= 1e-6f) {
            due.push_back(std::move(it->answer));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& answer : due) answer();
}

void DemoAdNetwork::AfterLateUpdate(World&) {
    // Roots that no longer exist are dropped before the loop uses the list. The rest are moved
    // last one by one, so the one added latest ends up on top; this is repeated each frame because
    // the game may have added objects since. A root with a parent keeps its place among its
    // siblings.
    std::erase_if(overlays_, [](const Ref<GameObject>& root) { return !root; });
    std::erase_if(docked_, [](const Ref<GameObject>& root) { return !root; });
    for (const Ref<GameObject>& root : overlays_)
        if (!root->parent()) root->SetAsLastSibling();
}

void DemoAdNetwork::KeepOnTop(GameObject* root) {
    if (!root) return;
    overlays_.emplace_back(root);
    // The game's controls under an ad must not take the taps meant for the ad.
    UiInput::Of(root->world()).AddCover(root, [overlay = Ref<GameObject>(root)](Vec2 point) {
        return CoversPoint(overlay.get(), point);
    });
}

bool DemoAdNetwork::Covers(Vec2 worldPoint) const {
    for (const Ref<GameObject>& root : overlays_)
        if (CoversPoint(root.get(), worldPoint)) return true;
    return false;
}

void DemoAdNetwork::DockUnderGame(GameObject* root) {
    // A root is docked once at most. It also stays in overlays_, which is why Covers and the input
    // cover still count it.
    if (!root || IsDocked(root)) return;
    docked_.emplace_back(root);
    root->world().DrawUnderScenes(root);
}

bool DemoAdNetwork::IsDocked(const GameObject* root) const {
    for (const Ref<GameObject>& docked : docked_)
        if (docked.get() == root) return true;
    return false;
}

bool DemoAdNetwork::CoveredAbove(const GameObject* below, Vec2 worldPoint) const {
    // The roots kept on top are drawn in this order, so a later one is above; all of them
    // are above a docked one.
    bool above = IsDocked(below);
    for (const Ref<GameObject>& root : overlays_) {
        if (root.get() == below) {
            above = true;
        } else if (above && !IsDocked(root.get()) && CoversPoint(root.get(), worldPoint)) {
            return true;
        }
    }
    return false;
}

bool DemoAdNetwork::BannerOnScreen() const {
    // A docked banner is found as well, since docking does not take it out of this list.
    for (const Ref<GameObject>& root : overlays_) {
        if (root && root->GetComponent<DemoBannerView>()) return true;
    }
    return false;
}

void DemoAdNetwork::SetBannerBand(float heightDp, float widthDp) {
    // Negative sizes become zero. A height of zero passes through ColumnBandDp unchanged and so
    // removes the band straight away.
    bannerDp_ = {std::max(0.0f, widthDp), std::max(0.0f, heightDp)};
    FitBannerBand();
}

void DemoAdNetwork::FitBannerBand() {
    if (!world_) return;
    const float band = ColumnBandDp();
    // FrameStarted comes here every frame while a band is kept, so the world is told only when the
    // value differs.
    if (band != world_->camera().bottomBandDp()) world_->SetBottomBand(band);
}

float DemoAdNetwork::ColumnBandDp() const {
    const float height = bannerDp_.y;
    // Without a width there is no shape to fit, so the requested height is used as it is.
    if (!world_ || height <= 0 || bannerDp_.x <= 0) return height;
    const ScreenInfo& screen = world_->camera().screen();
    Rect area = screen.safeArea;
    // When the safe area is empty, the whole screen stands in for it.
    if (area.width <= 0 || area.height <= 0)
        area = {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    const float density = screen.dpi > 0 ? screen.dpi / 160.0f : 1.0f;
    // The game's column is the reference area fitted above the band: as wide as the safe area
    // or as (H - band) * k, k its width per height. A banner of shape `ratio` (height / width)
    // as wide as the column: band = ratio * min(W, (H - band) * k), solved for band.
    const float ratio = height / bannerDp_.x;
    const float k = Camera::ReferenceWidth / Camera::ReferenceHeight;
    // The smallest of three limits wins: the banner's own height, the height at the full safe
    // width, and the solved one. Say k were 0.5: a banner 600 wide and 120 high has ratio 0.2, and
    // on a 1000 by 2000 area at density 2 the limits are 240, 200 and 0.1 * 2000 / 1.1 = 181.8
    // pixels. The column is then 909 pixels wide, a fifth of which is 181.8 again, and the result
    // is 90.9 units.
    const float bandPx =
        std::min({height * density, ratio * area.width, ratio * k * area.height / (1 + ratio * k)});
    return bandPx / density;
}

void DemoAdNetwork::BannerClosed() {
    if (bannerLoads_ == 0) SetBannerBand(0);
}

// A direct call runs inside BeforeUpdate, before this function returns. A posted one depends on
// the queue still existing: if it has gone, the answer is dropped.
void DemoAdNetwork::Answer(bool callOnMainThread, platform::Function<void()> call) {
    if (!callOnMainThread) {
        call();
        return;
    }
    if (auto queue = queue_.lock()) queue->Post(std::move(call));
}

DemoAdScript DemoAdNetwork::Record(AdFormat format, const AdRequest& request, int timeoutMs,
                                   bool callOnMainThread) {
    // Callers record before they check the listener, so a request without one still appears in
    // requests().
    requests_.push_back({format, request, timeoutMs, callOnMainThread});
    return DemoAdScript::Current();
}

std::optional<std::pair<int, std::string>> DemoAdNetwork::LoadError(const DemoAdScript& script,
                                                                    AdFormat format) const {
    // This is checked when the load falls due, so an Init that arrives during the wait still lets
    // the load succeed.
    if (!config_)
        return std::pair{NotInitialisedCode,
                         std::string("demo: the ad network has not been initialised")};
    switch (script.LoadResult(format)) {
        case DemoLoadResult::Fill:
            return std::nullopt;
        case DemoLoadResult::NoFill:
            return std::pair{NoFillCode, std::string("demo: no ad to fill this slot")};
        case DemoLoadResult::Error:
            return std::pair{RequestErrorCode, std::string("demo: the ad request failed")};
    }
    // Each case above returns, so only a result that none of them names gets here, and it counts
    // as a fill.
    return std::nullopt;
}

std::optional<MediationManager> DemoAdNetwork::MediationFor(const DemoAdScript& script,
                                                            const AdRequest& request,
                                                            AdFormat format) {
    if (!config_ || !config_->useMediation) return std::nullopt;
    MediationManager manager;
    // The load functions raise adsMade_ after this call, so the serial equals the number passed to
    // the ad itself.
    const int serial = adsMade_;
    switch (script.mediationReport) {
        case DemoMediationReport::None:
            break;
        case DemoMediationReport::Empty:
            // These lists are present but empty, which a reader can tell from None, where they
            // stay unset.
            manager.multiBiddingEcpm.emplace();
            manager.cacheList.emplace();
            manager.adLoadInfoList.emplace();
            break;
        case DemoMediationReport::Full: {
            const auto shown = EcpmRecord("demo", "1250.00", request, format, serial);
            const auto runnerUp = EcpmRecord("demo-b", "980.00", request, format, serial);
            manager.showEcpm = shown;
            manager.bestEcpm = shown;
            manager.multiBiddingEcpm = std::vector{shown, runnerUp};
            manager.cacheList = std::vector{runnerUp};
            manager.adLoadInfoList = std::vector<MediationAdLoadInfo>{
                {request.slotId, "demo", AdFormatName(format), 0, ""},
                {request.slotId, "demo-b", AdFormatName(format), NoFillCode, "no fill"}};
            break;
        }
    }
    return manager;
}

void DemoAdNetwork::LoadRewardVideo(const AdRequest& request,
                                    std::shared_ptr<RewardVideoLoadListener> listener,
                                    bool callOnMainThread) {
    const DemoAdScript script = Record(AdFormat::Reward, request, 0, callOnMainThread);
    if (!listener) return;
    // The lambda copies the request and shares the listener, so both last until the answer runs,
    // whatever the caller does meanwhile. It sits in this object's own list, which is what makes
    // capturing this valid.
    pending_.push_back(
        {script.loadSeconds, [=, this] {
             // A failed load returns before the counter is raised, so it uses up no ad number.
             if (auto error = LoadError(script, AdFormat::Reward)) {
                 Answer(callOnMainThread,
                        [listener, error] { listener->OnError(error->first, error->second); });
                 return;
             }
             auto ad = std::make_shared<RewardVideoAd>(
                 AdFormat::Reward, request, script, adsMade_, queue_,
                 MediationFor(script, request, AdFormat::Reward));
             ++adsMade_;
             // The order is fixed: first the ad, then the two forms of the cached call. Each
             // lambda that passes the ad also holds it, so a queued call finds it alive.
             Answer(callOnMainThread, [listener, ad] { listener->OnRewardVideoAdLoad(ad); });
             Answer(callOnMainThread, [listener] { listener->OnRewardVideoCached(); });
             Answer(callOnMainThread, [listener, ad] { listener->OnRewardVideoCached(ad); });
         }});
}

void DemoAdNetwork::LoadFullScreenVideo(const AdRequest& request,
                                        std::shared_ptr<FullScreenVideoLoadListener> listener,
                                        bool callOnMainThread) {
    // The steps and the order of calls match LoadRewardVideo. The time-out is recorded as 0
    // because this format takes none.
    const DemoAdScript script = Record(AdFormat::FullScreen, request, 0, callOnMainThread);
    if (!listener) return;
    pending_.push_back(
        {script.loadSeconds, [=, this] {
             if (auto error = LoadError(script, AdFormat::FullScreen)) {
                 Answer(callOnMainThread,
                        [listener, error] { listener->OnError(error->first, error->second); });
                 return;
             }
             auto ad = std::make_shared<FullScreenVideoAd>(
                 AdFormat::FullScreen, request, script, adsMade_, queue_,
                 MediationFor(script, request, AdFormat::FullScreen));
             ++adsMade_;
             Answer(callOnMainThread, [listener, ad] { listener->OnFullScreenVideoAdLoad(ad); });
             Answer(callOnMainThread, [listener] { listener->OnFullScreenVideoCached(); });
             Answer(callOnMainThread, [listener, ad] { listener->OnFullScreenVideoCached(ad); });
         }});
}

void DemoAdNetwork::LoadSplash(const AdRequest& request,
                               std::shared_ptr<SplashLoadListener> listener, int timeoutMs,
                               bool callOnMainThread) {
    const DemoAdScript script = Record(AdFormat::Splash, request, timeoutMs, callOnMainThread);
    if (!listener) return;
    const float timeout = timeoutMs > 0 ? timeoutMs / 1000.0f : 0;
    // The script already gives the load time, so the outcome is known now. With a limit of 1500 ms
    // and a load of 2 s, the failure is delivered after 1.5 s and LoadError is not consulted; a
    // load of exactly 1.5 s still goes through.
    if (timeout > 0 && script.loadSeconds > timeout) {
        pending_.push_back({timeout, [=, this] {
                                Answer(callOnMainThread, [listener, timeoutMs] {
                                    listener->OnSplashLoadFail(
                                        TimeoutCode, "demo: the splash did not load within " +
                                                         std::to_string(timeoutMs) + " ms");
                                });
                            }});
        return;
    }
    pending_.push_back(
        {script.loadSeconds, [=, this] {
             if (auto error = LoadError(script, AdFormat::Splash)) {
                 Answer(callOnMainThread, [listener, error] {
                     listener->OnSplashLoadFail(error->first, error->second);
                 });
                 return;
             }
             auto ad =
                 std::make_shared<SplashAd>(AdFormat::Splash, request, script, adsMade_, queue_,
                                            MediationFor(script, request, AdFormat::Splash));
             ++adsMade_;
             Answer(callOnMainThread, [listener, ad] { listener->OnSplashLoadSuccess(ad); });
             // Rendering is reported after the load success, so even when it fails the listener
             // has been handed the ad first.
             if (script.splashRenderFails)
                 Answer(callOnMainThread, [listener] {
                     listener->OnSplashRenderFail(RenderErrorCode,
                                                  "demo: the splash could not be rendered");
                 });
             else
                 Answer(callOnMainThread, [listener, ad] { listener->OnSplashRenderSuccess(ad); });
         }});
}

void DemoAdNetwork::LoadExpressBanner(const AdRequest& request,
                                      std::shared_ptr<BannerLoadListener> listener,
                                      bool callOnMainThread) {
    const DemoAdScript script = Record(AdFormat::Banner, request, 0, callOnMainThread);
    if (!listener) return;
    SetBannerBand(request.expressHeight, request.expressWidth);
    // The count is raised only for requests that will be answered, so it returns to zero once all
    // of them are.
    ++bannerLoads_;
    pending_.push_back(
        {script.loadSeconds, [=, this] {
             // This load is taken off the count first, so that the test below asks about other
             // banners only. On success the band is left in place for the new ad.
             --bannerLoads_;
             if (auto error = LoadError(script, AdFormat::Banner)) {
                 if (bannerLoads_ == 0 && !BannerOnScreen()) SetBannerBand(0);
                 Answer(callOnMainThread,
                        [listener, error] { listener->OnError(error->first, error->second); });
                 return;
             }
             auto ad = std::make_shared<ExpressBannerAd>(
                 AdFormat::Banner, request, script, adsMade_, queue_,
                 MediationFor(script, request, AdFormat::Banner));
             ++adsMade_;
             Answer(callOnMainThread, [listener, ad] { listener->OnBannerAdLoad(ad); });
         }});
}

}  // namespace platform
