/*
 * Carries the state and reporting that all ad kinds share. Showing runs through StartShowing and
 * then CreateView, while reports go through Deliver to whichever listener is registered. Dispose
 * ends both: its flag blocks later shows, registrations and deliveries, including calls already
 * queued.
 */
#include "platform/sdk/ads/ad_object.hpp"

#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/sdk/ads/ad_event_map.hpp"
#include "platform/sdk/ads/demo/demo_ad_catalog.hpp"
#include "platform/sdk/ads/demo/demo_ad_network.hpp"
#include "platform/sdk/ads/demo/demo_ad_script.hpp"

namespace platform {

// The script is copied into a shared_ptr because the header only forward-declares its type.
AdObject::AdObject(AdFormat format, AdRequest request, DemoAdScript script, int productIndex,
                   std::weak_ptr<AdEventQueue> queue, std::optional<MediationManager> mediation)
    : format_(format),
      request_(std::move(request)),
      script_(std::make_shared<const DemoAdScript>(script)),
      productIndex_(productIndex),
      queue_(std::move(queue)),
      mediation_(std::move(mediation)) {}

const DemoAdScript& AdObject::script() const {
    return *script_;
}

const DemoProduct& AdObject::product() const {
    return DemoAdCatalog::Product(productIndex_);
}

void AdObject::Dispose() {
    if (disposed_) return;
    // Set before anything is released, so that events raised during the cleanup are dropped and a
    // nested Dispose returns at once.
    disposed_ = true;
    download_ = {};
    adEvent_ = {};
    ForgetListeners();
    // There is no root when the ad was never shown or its view has already gone.
    if (GameObject* root = view_.get()) root->world().Destroy(root);
    view_.reset();
}

void AdObject::SetDownloadListener(std::shared_ptr<AdDownloadListener> listener,
                                   bool callOnMainThread) {
    if (disposed_) return;
    download_ = {std::move(listener), callOnMainThread};
}

void AdObject::SetAdEventListener(std::shared_ptr<AdEventListener> listener,
                                  bool callOnMainThread) {
    if (disposed_) return;
    adEvent_ = {std::move(listener), callOnMainThread};
}

void AdObject::ReportCallToAction() {
    // The lambdas below capture these strings by value, since queued ones run after this method
    // has returned.
    const std::string appName = product().appName;
    const std::string fileName = appName + ".apk";
    // 18 MiB is 18874368 bytes, so the active report gives a third, 6291456, as downloaded.
    constexpr std::int64_t total = 18 * 1024 * 1024;
    // Each step is delivered separately, so a listener that disposes the ad in one step gets none
    // of the later ones.
    Deliver(download_, [](AdDownloadListener& l) { l.OnIdle(); });
    Deliver(download_, [=](AdDownloadListener& l) {
        l.OnDownloadActive(total, total / 3, fileName, appName);
    });
    Deliver(download_,
            [=](AdDownloadListener& l) { l.OnDownloadFinished(total, fileName, appName); });
    Deliver(download_, [=](AdDownloadListener& l) { l.OnInstalled(fileName, appName); });
}

void AdObject::ReportShownEvent() {
    const AdFormat format = format_;
    Deliver(adEvent_, [format](AdEventListener& l) {
        // The map lives only during the call; a listener must copy what it wants to keep.
        AdEventMap map;
        map.entries = {{"event", "show"}, {"format", AdFormatName(format)}};
        l.OnAdEvent(1, &map);
    });
}

bool AdObject::StartShowing() {
    if (disposed_) {
        LogWarning("[demo ads] a disposed " + std::string(AdFormatName(format_)) +
                   " ad cannot be shown");
        return false;
    }
    if (shown_) {
        LogWarning("[demo ads] this " + std::string(AdFormatName(format_)) +
                   " ad has been shown already");
        return false;
    }
    // Never cleared, so each ad object can be shown once.
    shown_ = true;
    return true;
}

GameObject* AdObject::CreateView(const std::string& viewName) {
    World* world = World::CurrentOrNull();
    if (!world) {
        LogError("[demo ads] no world to show the ad in");
        return nullptr;
    }
    GameObject* root = world->CreateObject(viewName);
    // The network's own overlay: it outlives scene changes, like a real ad over the game.
    world->DontDestroyOnLoad(root);
    world->Get<DemoAdNetwork>().KeepOnTop(root);
    // Scene changes leave the root alive, so Dispose needs this reference to destroy it.
    view_ = root;
    return root;
}

}  // namespace platform
