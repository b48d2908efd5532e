#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/sdk/ads/ad_event_queue.hpp"
#include "platform/sdk/ads/ad_format.hpp"
#include "platform/sdk/ads/ad_listeners.hpp"
#include "platform/sdk/ads/ad_request.hpp"
#include "platform/sdk/ads/mediation_manager.hpp"

namespace platform {

struct DemoAdScript;
struct DemoProduct;

// What every loaded ad of the network has: its request, its mediation records, the
// download and ad-event listeners, main-thread delivery of its events, its view on screen
// and Dispose. Ads are made by the network (always owned by a shared_ptr) and handed to the
// app through the load listeners; the app holds them until it disposes them.
//
// Delivery: a listener registered with callOnMainThread gets its calls through the world's
// AdMainThreadDispatcher, a frame or more after the event, in event order; without it, at
// once, from inside the frame step where the event happens. Events of an ad that has been
// disposed by the time they are delivered are dropped.
class AdObject : public std::enable_shared_from_this<AdObject> {
  public:
    AdObject(AdFormat format, AdRequest request, DemoAdScript script, int productIndex,
             std::weak_ptr<AdEventQueue> queue, std::optional<MediationManager> mediation);
    virtual ~AdObject() = default;
    AdObject(const AdObject&) = delete;
    AdObject& operator=(const AdObject&) = delete;

    AdFormat format() const { return format_; }
    const AdRequest& request() const { return request_; }
    // The behaviour copied when the ad was requested.
    const DemoAdScript& script() const;
    const DemoProduct& product() const;
    // Which of the catalogue's products it shows first.
    int productIndex() const { return productIndex_; }

    // Releases the ad: takes it off the screen, forgets its listeners and drops its events
    // not yet delivered. Calling it again does nothing.
    void Dispose();
    bool IsDisposed() const { return disposed_; }
    // True once Show (or ShowAt) has put it on screen, also after it closed.
    bool IsShown() const { return shown_; }
    // The root of the ad's view while it is on screen; none before and after.
    Ref<GameObject> view() const { return view_; }

    // The mediation side of the ad; nullptr when the network runs without mediation.
    MediationManager* GetMediationManager() { return mediation_ ? &*mediation_ : nullptr; }

    void SetDownloadListener(std::shared_ptr<AdDownloadListener> listener, bool callOnMainThread);
    void SetAdEventListener(std::shared_ptr<AdEventListener> listener, bool callOnMainThread);

    // --- Reported by the ad's view ---

    // The player tapped the call to action: a pretend download and install of the product,
    // told to the download listener (idle, active, finished, installed).
    void ReportCallToAction();

  protected:
    template <class L>
    struct Slot {
        std::shared_ptr<L> listener;
        bool mainThread = true;
    };

    // Calls `call(listener)` as the slot's delivery says (see above).
    template <class L, class Call>
    void Deliver(const Slot<L>& slot, Call call) {
        if (disposed_ || !slot.listener) return;
        std::shared_ptr<L> listener = slot.listener;
        if (!slot.mainThread) {
            call(*listener);
            return;
        }
        auto queue = queue_.lock();
        if (!queue) return;
        // Held until delivered, so that an ad nobody else holds any more still reports its
        // last events (its close).
        std::shared_ptr<AdObject> self = weak_from_this().lock();
        queue->Post([self, listener, call]() mutable {
            if (self && self->IsDisposed()) return;
            call(*listener);
        });
    }

    // Marks the ad shown; false (after a log line) when it was disposed or shown before.
    bool StartShowing();
    // The root of the ad's view: a new object named `viewName` in the current world, kept
    // above the game; nullptr (after a log line) when there is no world. The caller adds the
    // view component to it.
    GameObject* CreateView(const std::string& viewName);
    // Both of the above.
    GameObject* BeginShow(const std::string& viewName) {
        return StartShowing() ? CreateView(viewName) : nullptr;
    }
    // Tells the ad-event listener that the ad is on screen (code 1).
    void ReportShownEvent();
    // Each kind forgets its own listeners on Dispose.
    virtual void ForgetListeners() {}

  private:
    AdFormat format_;
    AdRequest request_;
    std::shared_ptr<const DemoAdScript> script_;
    int productIndex_;
    std::weak_ptr<AdEventQueue> queue_;
    std::optional<MediationManager> mediation_;
    Slot<AdDownloadListener> download_;
    Slot<AdEventListener> adEvent_;
    Ref<GameObject> view_;
    bool disposed_ = false;
    bool shown_ = false;
};

}  // namespace platform
