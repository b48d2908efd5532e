/*
 * Keeps a started flag, a log switch and the channel in one process-wide State, and a start count
 * and device id in the preference store. Start checks its arguments, marks the service started,
 * makes sure an id exists and raises the count; GetTestDeviceInfo works only after that and
 * returns the id and channel as JSON. Reset clears the State alone, so the stored count and id
 * outlive it.
 */
#include "platform/sdk/analytics/analytics_sdk.hpp"

#include <limits>
#include <random>

#include "platform/data/flat_json.hpp"
#include "platform/engine/log.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/sdk/analytics/demo_analytics.hpp"

namespace platform {

namespace {

struct State {
    bool started = false;
    bool logEnabled = false;
    std::string channel;
};

State& Service() {
    static State state;
    return state;
}

void OwnLog(const std::string& text) {
    if (Service().logEnabled) Log("[Analytics] " + text);
}

bool IsAppKey(std::string_view key) {
    if (key.size() != 24) return false;
    for (char c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Returns the stored id; when that is empty it makes "demo-" plus 24 random hexadecimal digits and
// stores them, so later calls give the same text.
std::string DeviceId() {
    std::string id = Preferences().GetString(AnalyticsSdk::DeviceIdKey);
    if (!id.empty()) return id;
    std::random_device device;
    static constexpr char digits[] = "0123456789abcdef";
    id = "demo-";
    for (int i = 0; i < 24; ++i) id.push_back(digits[device() % 16]);
    Preferences().SetString(AnalyticsSdk::DeviceIdKey, id);
    return id;
}

}  // namespace

AnalyticsStatus AnalyticsSdk::Start(std::string_view appKey, std::string_view channel) {
    State& state = Service();
    if (state.started) {
        OwnLog("already started");
        return AnalyticsStatus::Ok();
    }
    // The checks come before any write, so a failed Start leaves the service unstarted and the
    // count untouched, and may be tried again.
    if (DemoAnalyticsSettings().failStart)
        return AnalyticsStatus::Failed("the analytics service could not be reached");
    if (!IsAppKey(appKey))
        return AnalyticsStatus::Failed(
            "the application key is not 24 lowercase hexadecimal characters");
    if (channel.empty()) return AnalyticsStatus::Failed("no channel given");
    state.started = true;
    state.channel = std::string(channel);
    // The result is dropped on purpose: the call is here so that the id is in storage from the
    // first successful start.
    DeviceId();
    // The count stops at its largest value rather than wrapping round.
    const std::int32_t starts = Preferences().GetInt(StartCountKey, 0);
    if (starts < std::numeric_limits<std::int32_t>::max())
        Preferences().SetInt(StartCountKey, starts + 1);
    OwnLog("started, channel " + state.channel);
    return AnalyticsStatus::Ok();
}

AnalyticsStatus AnalyticsSdk::SetLogEnabled(bool enabled) {
    State& state = Service();
    state.logEnabled = enabled;
    // The flag is already changed here, so switching off prints nothing.
    if (state.started)
        OwnLog("log output on; start " + std::to_string(Preferences().GetInt(StartCountKey, 0)) +
               " on this device, channel " + state.channel);
    return AnalyticsStatus::Ok();
}

AnalyticsStatus AnalyticsSdk::GetTestDeviceInfo(std::string& info) {
    const State& state = Service();
    if (!state.started) return AnalyticsStatus::Failed("the analytics service is not started");
    // The stored id may be damaged (not UTF-8); it is shown with U+FFFD instead of failing.
    info = WriteFlatJson({{"device_id", DeviceId()}, {"channel", state.channel}});
    return AnalyticsStatus::Ok();
}

bool AnalyticsSdk::IsStarted() {
    return Service().started;
}

bool AnalyticsSdk::IsLogEnabled() {
    return Service().logEnabled;
}

void AnalyticsSdk::Reset() {
    Service() = State{};
}

}  // namespace platform
