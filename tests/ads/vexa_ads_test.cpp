/*
 * Tests the bridge beneath AdsManager: showing without a loaded ad, the format each load asks for,
 * and the two conditions the bridge depends on, shared ownership and the thread that ran Init.
 */
#include "ads/vexa_ads.hpp"

#include <functional>
#include <string>
#include <vector>

#include "ads/vexa_bu_splash_ad.hpp"
#include "ads/vexa_express_banner_ad.hpp"
#include "ads/vexa_full_screen_ad.hpp"
#include "ads/vexa_reward_ad.hpp"
#include "tests/ads/ads_fixture.hpp"

using platform::AdFormat;
using platform::LogLevel;

namespace {

using VexaAdsTest = AdsFixture;

TEST_F(VexaAdsTest, ShowingAFormatThatHoldsNoAdWritesTheLoadFirstLineOnly) {
    const struct {
        const char* name;
        // Calls the format's show function directly, skipping the load that would normally come
        // first.
        std::function<void(const std::shared_ptr<VexaAds>&)> show;
    } cases[] = {
        {"reward", [](const auto& b) { VexaRewardAd::ShowReward(b, [](bool) { ADD_FAILURE(); }); }},
        {"full screen", [](const auto& b) { VexaFullScreenAd::ShowFullScreenVideoAd(b); }},
        {"banner", [](const auto& b) { VexaExpressBannerAd::ShowExpressBannerAd(b); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        c.show(bridge());
        // Leaves a second for an ad or completion that should not come.
        RunFor(1);
        EXPECT_EQ(log.Lines(),
                  (std::vector<platform::LogLine>{{LogLevel::Error, "VexaM_Kiln 请先加载广告"}}));
        EXPECT_EQ(world->persistentScene().RootCount(), 1u);  // the manager's object only
    }
    EXPECT_TRUE(network().requests().empty());
}

TEST_F(VexaAdsTest, BridgeLoadsGoToTheirFormats) {
    const struct {
        std::function<void(VexaAds&)> load;
        AdFormat format;
    } cases[] = {
        {[](VexaAds& b) { b.LoadRewardAd({}); }, AdFormat::Reward},
        {[](VexaAds& b) { b.LoadExpressBannerAd(); }, AdFormat::Banner},
        {[](VexaAds& b) { b.LoadFullScreenAd(); }, AdFormat::FullScreen},
        {[](VexaAds& b) { b.LoadBUSplashAd(); }, AdFormat::Splash},
    };
    for (const auto& c : cases) {
        c.load(*bridge());
        // back() is the newest record, so each load is matched with the request it has just made.
        EXPECT_EQ(network().requests().back().format, c.format);
    }
    EXPECT_EQ(network().requests().size(), 4u);
}

// A local object has no shared_ptr owner. The load must then stop with one error line, before any
// request reaches the network.
TEST_F(VexaAdsTest, ABridgeNotOwnedBySharedPtrRefusesToLoad) {
    VexaAds loose;
    loose.LoadRewardAd({});
    EXPECT_TRUE(network().requests().empty());
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
}

TEST_F(VexaAdsTest, MainThreadIsTheThreadThatRanInit) {
    EXPECT_TRUE(bridge()->IsMainThread());
    // Starts as true, the wrong answer, so the check passes only if the thread really wrote its
    // result.
    bool onOther = true;
    std::thread([&] { onOther = bridge()->IsMainThread(); }).join();
    EXPECT_FALSE(onOther);
    // A new bridge answers false even on the thread that created it.
    EXPECT_FALSE(VexaAds().IsMainThread());  // before Init no thread is the main one
}

}  // namespace
