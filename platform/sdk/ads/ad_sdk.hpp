#pragma once

#include <functional>
#include <string>

#include "platform/engine/function.hpp"
#include "platform/sdk/ads/ad_loader.hpp"
#include "platform/sdk/ads/ad_sdk_config.hpp"

namespace platform {

// The ad network's entry points (the demo network of the current world stands behind
// them). Main thread, except for the start callback.
class AdSdk {
  public:
    // Configures the network. Loads made before Init fail with an error.
    static void Init(const AdSdkConfig& config);
    // Starts the network. `callback` is called once, with the outcome and the network's
    // message, on a thread of the network's own (see DemoAdNetwork for the web build), so it
    // must not touch game state. Loads do not wait for the start.
    static void Start(platform::Function<void(bool success, const std::string& message)> callback);
    // A loader for ad requests.
    static AdLoader CreateAdLoader() { return AdLoader(); }
};

}  // namespace platform
