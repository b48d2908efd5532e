/*
 * Feeds ad events straight to the listener and compares the logged lines, covering a filled map, a
 * null map and a negative code.
 */
#include "ads/zelk_ad_interaction_listener.hpp"

#include <string>
#include <vector>

#include "platform/sdk/ads/ad_event_map.hpp"
#include "tests/support/world_fixture.hpp"

namespace {

using ZelkAdInteractionListenerTest = WorldFixture;

TEST_F(ZelkAdInteractionListenerTest, LogsTheCodeAndTheMapsTypeButNotItsEntries) {
    platform::AdEventMap map;
    // Filled on purpose: if the entries were printed, the exact comparison would fail. A null map
    // leaves nothing after "map: ".
    map.entries = {{"secret", "not printed"}};
    ZelkAdInteractionListener listener;
    listener.OnAdEvent(7, &map);
    listener.OnAdEvent(-2, nullptr);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               std::string("VexaM_Kiln, --==-- OnAdEvent, code: 7, map: ") +
                                   platform::AdEventMap::TypeName(),
                               "VexaM_Kiln, --==-- OnAdEvent, code: -2, map: "}));
}

}  // namespace
