/*
 * Keeps one tag for the whole program in a function-local static, so it is built on first use.
 */
#include "platform/i18n/device_language.hpp"

namespace platform {
namespace {

std::string& Tag() {
    static std::string tag;
    return tag;
}

}  // namespace

void SetDeviceLanguage(std::string tag) {
    Tag() = std::move(tag);
}

const std::string& DeviceLanguage() {
    return Tag();
}

}  // namespace platform
