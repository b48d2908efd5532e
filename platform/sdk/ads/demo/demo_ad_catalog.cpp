/*
 * Keeps a fixed table of products and hands them out by number, wrapping around at both ends.
 */
#include "platform/sdk/ads/demo/demo_ad_catalog.hpp"

#include <vector>

namespace platform {
namespace {

// The table is built on the first call and lives until the program ends, so references into it
// stay valid.
const std::vector<DemoProduct>& Products() {
    static const std::vector<DemoProduct> products = {
        {"emoji:🍎",
         {"Orchard Dash", "果园快跑"},
         {"Catch the falling apples!", "接住掉下来的苹果！"},
         {"Play now", "立即试玩"},
         "OrchardDash",
         Color::Hex(0xe85d4a)},
        {"emoji:🚗",
         {"Tiny Rally", "迷你拉力赛"},
         {"Drift through 50 toy tracks", "在50条玩具赛道上漂移"},
         {"Install", "安装"},
         "TinyRally",
         Color::Hex(0x3a86ff)},
        {"emoji:🧩",
         {"Puzzle Garden", "拼图花园"},
         {"Grow flowers, one piece at a time", "一块一块，拼出满园鲜花"},
         {"Get it free", "免费下载"},
         "PuzzleGarden",
         Color::Hex(0x2a9d8f)},
        {"emoji:🍰",
         {"Cake Corner", "蛋糕小铺"},
         {"Bake, decorate, delight", "烘焙、装饰、分享快乐"},
         {"Open", "打开"},
         "CakeCorner",
         Color::Hex(0xf4a261)},
    };
    return products;
}

}  // namespace

const DemoProduct& DemoAdCatalog::Product(int n) {
    const int count = Count();
    // The remainder of a negative number is negative in C++, hence the second step: with 4
    // products, n = -1 gives -1, then 3, then 3, while n = 5 gives 1, 5, 1.
    return Products()[static_cast<std::size_t>(((n % count) + count) % count)];
}

int DemoAdCatalog::Count() {
    return static_cast<int>(Products().size());
}

}  // namespace platform
