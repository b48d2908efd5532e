#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/log.hpp"

class VexaAds;

// How the ad listeners log a callback: a first line (tagged "VexaM_Kiln", usually with the
// main-thread flag in it), then, only when the callback runs on the main thread, a second,
// untagged line.
class AdCallbackLog {
  public:
    // True when the bridge is alive and this is the thread that ran its Init.
    static bool OnMainThread(const std::weak_ptr<VexaAds>& vexaAds);

    // Writes `first` at `firstLevel`, then `mainLine` at `mainLevel` if `onMainThread`.
    static void Write(bool onMainThread, const std::string& first, const std::string& mainLine,
                      platform::LogLevel firstLevel = platform::LogLevel::Info,
                      platform::LogLevel mainLevel = platform::LogLevel::Info);

    // `pattern` with "{0}", "{1}", ... replaced by the arguments in order.
    static std::string Format(std::string_view pattern, std::initializer_list<std::string> args);
    // The main-thread flag as the log writes it.
    static std::string Flag(bool onMainThread) { return platform::BoolText(onMainThread); }
};
