#pragma once

#include <string>

namespace platform {

// The language the device is set to, as a language tag ("zh-CN", "en-US", "zh_Hant_TW"); ""
// when unknown. The backend sets it once at start-up, before the first scene loads (the web
// backend from navigator.language). Localization reads it to choose the language on a first
// start. Main thread only.
void SetDeviceLanguage(std::string tag);
const std::string& DeviceLanguage();

}  // namespace platform
