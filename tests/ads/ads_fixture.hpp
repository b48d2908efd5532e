#pragma once

#include <memory>
#include <vector>

#include "ads/ads_manager.hpp"
#include "ads/vexa_ads.hpp"
#include "tests/platform/sdk/ads/demo/demo_ads_fixture.hpp"

// The ad facade started on the quick demo network, with the start callback's frame run.
class AdsFixture : public DemoAdsFixture {
  protected:
    AdsFixture() {
        ads = AdsManager::Instance();
        ads->Init();
        Step();
        log.Clear();
    }

    const std::shared_ptr<VexaAds>& bridge() const { return ads->vexaAds(); }

    // A completion that records what it was called with and in which frame.
    struct Calls {
        std::vector<bool> results;
        std::vector<long> frames;
    };
    std::function<void(bool)> Recorder(Calls& calls) {
        return [&calls, this](bool result) {
            calls.results.push_back(result);
            calls.frames.push_back(world->time().frameCount);
        };
    }

    AdsManager* ads = nullptr;
};
