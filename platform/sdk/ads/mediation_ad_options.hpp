#pragma once

#include <string>
#include <utility>

namespace platform {

// Per-request options of the mediation layer, made with MediationAdOptions::Builder.
struct MediationAdOptions {
    std::string scenarioId;
    bool bidNotify = false;        // tell the bidders who won
    bool useSurfaceView = true;    // video rendering path of the mediated networks
    std::string messengerAppId;    // the app's id at a messaging platform (ads may open there)
    bool showCloseButton = false;  // banners: a close mark on the ad
    bool muted = false;
    float volume = 1;  // 0..1

    class Builder;
};

// Builds a MediationAdOptions field by field; every setter returns the builder.
class MediationAdOptions::Builder {
  public:
    Builder& SetScenarioId(std::string id) {
        options_.scenarioId = std::move(id);
        return *this;
    }
    Builder& SetBidNotify(bool notify) {
        options_.bidNotify = notify;
        return *this;
    }
    Builder& SetUseSurfaceView(bool use) {
        options_.useSurfaceView = use;
        return *this;
    }
    Builder& SetMessengerAppId(std::string id) {
        options_.messengerAppId = std::move(id);
        return *this;
    }
    Builder& SetShowCloseButton(bool show) {
        options_.showCloseButton = show;
        return *this;
    }
    Builder& SetMuted(bool muted) {
        options_.muted = muted;
        return *this;
    }
    Builder& SetVolume(float volume) {
        options_.volume = volume;
        return *this;
    }
    MediationAdOptions Build() const { return options_; }

  private:
    MediationAdOptions options_;
};

}  // namespace platform
