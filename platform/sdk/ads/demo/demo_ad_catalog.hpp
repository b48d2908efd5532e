#pragma once

#include <string>

#include "platform/engine/color.hpp"

namespace platform {

// One made-up product the demo advertises.
struct DemoProduct {
    std::string emoji;  // an image source ("emoji:🍎")
    std::string title;
    std::string tagline;
    std::string callToAction;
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
