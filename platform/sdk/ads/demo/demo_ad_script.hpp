#pragma once

#include <string_view>

#include "platform/sdk/ads/ad_format.hpp"

namespace platform {

// How a load request of the demo network is answered.
enum class DemoLoadResult { Fill, NoFill, Error };

// What the demo does after a rewarded video, when the app lets a further one follow.
enum class DemoPlayAgain {
    Off,      // no play-again offer
    Offer,    // shows the offer and waits for the player
    Accept,   // shows the offer and accepts it by itself after autoAnswerSeconds
    Decline,  // shows the offer and declines it by itself after autoAnswerSeconds
};

// What the mediation manager of a loaded ad reports.
enum class DemoMediationReport {
    Full,   // a shown record, a best record, two bids, one cached ad, two load records
    Empty,  // no records and empty lists
    None,   // no records and no lists at all
};

// The behaviour of the demo ad network, process-wide, so that tests and a tester can try
// every path without changing code. Tests assign DemoAdScript::Current() directly; the web
// page fills it from its address through ConfigureDemoAds (names in README.md). A request
// copies the script when it is made, so a change applies to later requests. Durations are
// real seconds of the world's clock. Main thread only.
struct DemoAdScript {
    DemoLoadResult splashLoad = DemoLoadResult::Fill;
    DemoLoadResult bannerLoad = DemoLoadResult::Fill;
    DemoLoadResult fullScreenLoad = DemoLoadResult::Fill;
    DemoLoadResult rewardLoad = DemoLoadResult::Fill;
    bool splashRenderFails = false;
    bool bannerRenderFails = false;
    // The video stops with an error halfway through.
    bool fullScreenVideoError = false;
    bool rewardVideoError = false;
    // How often the reward event is reported when a rewarded video ends (0: never).
    int rewardReports = 1;
    // The verification flag of the reward event.
    bool rewardVerified = true;
    // The viewer closes the rewarded video halfway, before the reward.
    bool closeBeforeReward = false;
    DemoPlayAgain playAgain = DemoPlayAgain::Off;
    DemoMediationReport mediationReport = DemoMediationReport::Full;
    // The start callback reports failure.
    bool startFails = false;

    float loadSeconds = 0.3f;        // from a load request to its answer
    float splashSeconds = 4.0f;      // how long a splash stays before it closes by itself
    float videoSeconds = 5.0f;       // a video ad's countdown
    float autoAnswerSeconds = 1.0f;  // before a scripted play-again answer

    DemoLoadResult LoadResult(AdFormat format) const;
    void SetLoadResult(AdFormat format, DemoLoadResult result);

    // The script in force (defaults until changed).
    static DemoAdScript& Current();
};

// Replaces DemoAdScript::Current() by the defaults changed by `settings`, a comma-separated
// list of settings such as "nofill", "nofill:reward", "reward:double,fast" (README.md lists
// them). An unknown or malformed setting logs an error line naming it and is skipped; the
// others still apply. Returns false when something was skipped.
bool ConfigureDemoAds(std::string_view settings);

}  // namespace platform
