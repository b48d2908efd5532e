/*
 * Turns an ad format into fixed lowercase text for log lines and event details.
 */
#include "platform/sdk/ads/ad_format.hpp"

namespace platform {

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Splash:
            return "splash";
        case AdFormat::Banner:
            return "banner";
        case AdFormat::FullScreen:
            return "fullscreen";
        case AdFormat::Reward:
            return "reward";
    }
    // Reached only with a value outside the enum.
    return "";
}

}  // namespace platform
