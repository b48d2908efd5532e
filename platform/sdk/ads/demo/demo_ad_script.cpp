/*
 * Turns a comma-separated settings text into a DemoAdScript and stores it as the script in force.
 * ConfigureDemoAds cuts the text into items, splits each at its first colon and passes name and
 * argument to Apply, which writes to a local script that starts from the defaults. That script
 * replaces Current() only after the last item, so settings from an earlier call do not add up with
 * new ones. Items apply from left to right, and a later one overrides an earlier one that sets the
 * same field.
 */
#include "platform/sdk/ads/demo/demo_ad_script.hpp"

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/engine/log.hpp"
#include "platform/engine/number_text.hpp"

namespace platform {
namespace {

// Both the lookup by name and the settings without an argument go through this list, so a format
// left out of it could be reached by neither.
constexpr AdFormat kFormats[] = {AdFormat::Splash, AdFormat::Banner, AdFormat::FullScreen,
                                 AdFormat::Reward};

// Cuts spaces and tabs only, and returns a view into the caller's text, so that text must outlive
// the result. Blank text gives an empty view.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::optional<AdFormat> FormatNamed(std::string_view name) {
    for (AdFormat format : kFormats)
        if (name == AdFormatName(format)) return format;
    return std::nullopt;
}

// Seconds: a finite number >= 0.
std::optional<float> Seconds(std::string_view text) {
    // `used` must cover the whole text: empty text and a number with something after it are both
    // refused. The range is checked too, with 3600 as the largest value accepted.
    std::size_t used = 0;
    const double value = ReadDecimal(text, used);
    if (used == 0 || used != text.size() || !std::isfinite(value) || value < 0 || value > 3600)
        return std::nullopt;
    return static_cast<float>(value);
}

// Applies one setting; false when it is unknown or its argument is wrong.
bool Apply(DemoAdScript& script, std::string_view name, std::string_view argument,
           bool hasArgument) {
    // Without an argument the result goes to each format in kFormats, otherwise to the named one.
    // "nofill,loaderror:reward" therefore ends with Error for reward and NoFill for the other
    // three.
    auto forFormats = [&](DemoLoadResult result) {
        if (!hasArgument) {
            for (AdFormat format : kFormats) script.SetLoadResult(format, result);
            return true;
        }
        const auto format = FormatNamed(argument);
        if (!format) return false;
        script.SetLoadResult(*format, result);
        return true;
    };
    if (name == "nofill") return forFormats(DemoLoadResult::NoFill);
    if (name == "loaderror") return forFormats(DemoLoadResult::Error);
    // Without an argument both flags are set. An unknown argument sets neither and is refused.
    if (name == "renderfail") {
        if (!hasArgument || argument == "splash") script.splashRenderFails = true;
        if (!hasArgument || argument == "banner") script.bannerRenderFails = true;
        return !hasArgument || argument == "splash" || argument == "banner";
    }
    if (name == "videoerror") {
        if (!hasArgument || argument == "reward") script.rewardVideoError = true;
        if (!hasArgument || argument == "fullscreen") script.fullScreenVideoError = true;
        return !hasArgument || argument == "reward" || argument == "fullscreen";
    }
    // The arguments touch separate fields, apart from "double" and "none", so they combine over
    // several items: "reward:double,reward:unverified" gives two reports with rewardVerified
    // false. A bare "reward" has an empty argument and is refused.
    if (name == "reward") {
        if (argument == "double")
            script.rewardReports = 2;
        else if (argument == "none")
            script.rewardReports = 0;
        else if (argument == "close")
            script.closeBeforeReward = true;
        else if (argument == "unverified")
            script.rewardVerified = false;
        else
            return false;
        return true;
    }
    if (name == "again") {
        if (argument == "offer")
            script.playAgain = DemoPlayAgain::Offer;
        else if (argument == "accept")
            script.playAgain = DemoPlayAgain::Accept;
        else if (argument == "decline")
            script.playAgain = DemoPlayAgain::Decline;
        else if (argument == "off")
            script.playAgain = DemoPlayAgain::Off;
        else
            return false;
        return true;
    }
    if (name == "mediation") {
        if (argument == "full")
            script.mediationReport = DemoMediationReport::Full;
        else if (argument == "empty")
            script.mediationReport = DemoMediationReport::Empty;
        else if (argument == "none")
            script.mediationReport = DemoMediationReport::None;
        else
            return false;
        return true;
    }
    if (name == "startfail" && !hasArgument) {
        script.startFails = true;
        return true;
    }
    // Sets all four durations at once, so order matters: "fast,load:2" loads in 2 seconds,
    // "load:2,fast" in 0.1.
    if (name == "fast" && !hasArgument) {
        script.loadSeconds = 0.1f;
        script.splashSeconds = 1.0f;
        script.videoSeconds = 1.0f;
        script.autoAnswerSeconds = 0.3f;
        return true;
    }
    // Each key is paired with a pointer to the member it sets, so a new duration needs just one
    // more pair. A missing argument arrives as empty text, which Seconds refuses.
    for (auto [key, field] : {std::pair{"load", &DemoAdScript::loadSeconds},
                              std::pair{"splash", &DemoAdScript::splashSeconds},
                              std::pair{"video", &DemoAdScript::videoSeconds},
                              std::pair{"answer", &DemoAdScript::autoAnswerSeconds}}) {
        if (name != key) continue;
        const auto seconds = Seconds(argument);
        if (!seconds) return false;
        script.*field = *seconds;
        return true;
    }
    return false;
}

}  // namespace

DemoLoadResult DemoAdScript::LoadResult(AdFormat format) const {
    switch (format) {
        case AdFormat::Splash:
            return splashLoad;
        case AdFormat::Banner:
            return bannerLoad;
        case AdFormat::FullScreen:
            return fullScreenLoad;
        case AdFormat::Reward:
            return rewardLoad;
    }
    // Reached only by a value that is none of the cases above.
    return DemoLoadResult::Fill;
}

void DemoAdScript::SetLoadResult(AdFormat format, DemoLoadResult result) {
    switch (format) {
        case AdFormat::Splash:
            splashLoad = result;
            break;
        case AdFormat::Banner:
            bannerLoad = result;
            break;
        case AdFormat::FullScreen:
            fullScreenLoad = result;
            break;
        case AdFormat::Reward:
            rewardLoad = result;
            break;
    }
}

DemoAdScript& DemoAdScript::Current() {
    static DemoAdScript script;
    return script;
}

bool ConfigureDemoAds(std::string_view settings) {
    DemoAdScript script;
    bool allApplied = true;
    while (!settings.empty()) {
        const std::size_t comma = settings.find(',');
        // Only the ends of the item are trimmed. A space beside the colon stays in the name or
        // argument, so "again: offer" is refused.
        const std::string_view item = Trim(settings.substr(0, comma));
        settings =
            comma == std::string_view::npos ? std::string_view() : settings.substr(comma + 1);
        // Doubled or trailing commas are harmless: an empty item is no error, and empty settings
        // restore the defaults and return true.
        if (item.empty()) continue;
        const std::size_t colon = item.find(':');
        const bool hasArgument = colon != std::string_view::npos;
        const std::string_view name = item.substr(0, colon);
        const std::string_view argument = hasArgument ? item.substr(colon + 1) : std::string_view();
        if (!Apply(script, name, argument, hasArgument)) {
            LogError("[demo ads] unknown ad setting '" + std::string(item) + "' (skipped)");
            allApplied = false;
        }
    }
    DemoAdScript::Current() = script;
    return allApplied;
}

}  // namespace platform
