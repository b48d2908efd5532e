/*
 * Checks that registration makes AdsManager creatable and its methods callable by name, the way
 * scene data reaches them. The fixture has not run Init, so a request is expected to write its
 * line and do nothing more.
 */
#include "ads/ads_components.hpp"

#include <string>

#include "ads/ads_manager.hpp"
#include "platform/data/registry.hpp"
#include "tests/ads/ads_fixture.hpp"

namespace {

using AdsComponentsTest = DemoAdsFixture;

TEST_F(AdsComponentsTest, ScenesCanPlaceTheManagerAndBindItsRequests) {
    RegisterAdsComponents();
    RegisterAdsComponents();  // harmless twice
    const platform::TypeInfo* info = platform::Registry::Find("AdsManager");
    ASSERT_NE(info, nullptr);
    // Lookup by name and by C++ type must give the same record, also after the second
    // registration.
    EXPECT_EQ(info, platform::Registry::Find<AdsManager>());
    EXPECT_TRUE(info->CanCreate());

    AdsManager* manager = AdsManager::Instance();
    ASSERT_NE(manager, nullptr);
    const struct {
        const char* method;
        const char* line;
    } bindings[] = {{"PlaySplashVideoAd", "开屏广告"},
                    {"PlayBannerVideoAd", "Banner广告"},
                    {"PlayFullScreenVideoAd", "插屏广告"}};
    for (const auto& b : bindings) {
        SCOPED_TRACE(b.method);
        const auto method = info->FindMethod(b.method);
        ASSERT_NE(method, nullptr);
        log.Clear();
        method->Invoke(*manager, {});
        EXPECT_EQ(log.Texts(), std::vector<std::string>{b.line});
    }
    // Init comes last because the exact one-line log checks above hold only while the ads are not
    // started.
    const auto init = info->FindMethod("Init");
    ASSERT_NE(init, nullptr);
    init->Invoke(*manager, {});
    EXPECT_NE(manager->vexaAds(), nullptr);
}

}  // namespace
