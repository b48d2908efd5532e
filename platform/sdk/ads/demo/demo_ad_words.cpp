/*
 * Lets the demo ads follow the language the game shows.
 */
#include "platform/sdk/ads/demo/demo_ad_words.hpp"

#include "platform/i18n/shown_language.hpp"

namespace platform {

bool DemoAdsInChinese(const World& world) {
    return ShowsChinese(world);
}

}  // namespace platform
