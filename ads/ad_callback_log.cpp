/*
 * Builds and writes the log lines of ad callbacks: a listener asks whether it is on the main
 * thread, has the flag put into a pattern, then hands over both lines with that same answer.
 */
#include "ads/ad_callback_log.hpp"

#include "ads/vexa_ads.hpp"

bool AdCallbackLog::OnMainThread(const std::weak_ptr<VexaAds>& vexaAds) {
    const std::shared_ptr<VexaAds> ads = vexaAds.lock();
    return ads && ads->IsMainThread();
}

void AdCallbackLog::Write(bool onMainThread, const std::string& first, const std::string& mainLine,
                          platform::LogLevel firstLevel, platform::LogLevel mainLevel) {
    platform::LogAt(firstLevel, first);
    if (onMainThread) platform::LogAt(mainLevel, mainLine);
}

std::string AdCallbackLog::Format(std::string_view pattern,
                                  std::initializer_list<std::string> args) {
    std::string text;
    text.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
            pattern[i + 1] >= '0' && pattern[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '0');
            // Without a matching argument the placeholder stays as text: with one argument, "{0}
            // {1}" keeps its "{1}".
            if (index < args.size()) {
                text += *(args.begin() + index);
                // Together with the loop's own step this passes the three characters of "{0}".
                i += 2;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}
