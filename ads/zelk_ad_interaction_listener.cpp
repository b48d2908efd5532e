/*
 * Turns each ad event into one log line; a null map leaves the text after "map: " empty.
 */
#include "ads/zelk_ad_interaction_listener.hpp"

#include <string>

#include "platform/engine/log.hpp"
#include "platform/sdk/ads/ad_event_map.hpp"

void ZelkAdInteractionListener::OnAdEvent(int code, const platform::AdEventMap* map) {
    platform::Log("VexaM_Kiln, --==-- OnAdEvent, code: " + std::to_string(code) +
                  ", map: " + (map ? platform::AdEventMap::TypeName() : ""));
}
