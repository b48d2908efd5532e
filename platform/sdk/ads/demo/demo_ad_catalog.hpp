#pragma once

#include <string>

#include "platform/engine/color.hpp"
#include "platform/sdk/ads/demo/demo_ad_words.hpp"

namespace platform {

// One made-up product the demo advertises.
struct DemoProduct {
    std::string emoji;  // an image source ("emoji:🍎")
    DemoWords title;
    DemoWords tagline;
    DemoWords callToAction;
    std::string appName;  // what a "download" of it is called
    Color accent;
};

// The demo's fake products, served in turn.
class DemoAdCatalog {
  public:
    // The product for the n-th ad (any n; wraps around).
    static const DemoProduct& Product(int n);
    static int Count();
};

}  // namespace platform
