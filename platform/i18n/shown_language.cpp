/*
 * Picks the source for one yes-or-no question: the localization service's current language if a
 * service is found, the device's language otherwise.
 */
#include "platform/i18n/shown_language.hpp"

#include <cctype>
#include <string>

#include "platform/i18n/device_language.hpp"
#include "platform/i18n/localization.hpp"

namespace platform {

bool ShowsChinese(const World& world) {
    if (Localization* localization = Localization::Find(world))
        return localization->CurrentLanguage() == "Chinese";
    const std::string& device = DeviceLanguage();
    // Only the first two letters count, in either case, so "zh-CN" and "ZH" both match.
    return device.size() >= 2 && std::tolower(static_cast<unsigned char>(device[0])) == 'z' &&
           std::tolower(static_cast<unsigned char>(device[1])) == 'h';
}

}  // namespace platform
