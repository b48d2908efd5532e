#include "platform/sdk/ads/demo/demo_ad_catalog.hpp"

#include <vector>

namespace platform {
namespace {

const std::vector<DemoProduct>& Products() {
    static const std::vector<DemoProduct> products = {
        {"emoji:🍎", "Orchard Dash", "Catch the falling apples!", "Play now", "OrchardDash",
         Color::Hex(0xe85d4a)},
        {"emoji:🚗", "Tiny Rally", "Drift through 50 toy tracks", "Install", "TinyRally",
         Color::Hex(0x3a86ff)},
        {"emoji:🧩", "Puzzle Garden", "Grow flowers, one piece at a time", "Get it free",
         "PuzzleGarden", Color::Hex(0x2a9d8f)},
        {"emoji:🍰", "Cake Corner", "Bake, decorate, delight", "Open", "CakeCorner",
         Color::Hex(0xf4a261)},
    };
    return products;
}

}  // namespace

const DemoProduct& DemoAdCatalog::Product(int n) {
    const int count = Count();
    return Products()[static_cast<std::size_t>(((n % count) + count) % count)];
}

int DemoAdCatalog::Count() {
    return static_cast<int>(Products().size());
}

}  // namespace platform
