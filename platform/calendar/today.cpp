/*
 * Tells the current date from one shared override or, when that is empty, from the device's clock.
 * ConfigureToday fills the override from the page query through SetToday.
 */
#include "platform/calendar/today.hpp"

#include <ctime>
#include <string>

#include "platform/engine/log.hpp"
#include "platform/engine/query_parameter.hpp"

namespace platform {

namespace {

std::optional<LocalDate>& FixedToday() {
    static std::optional<LocalDate> fixed;
    return fixed;
}

LocalDate DeviceToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Without a local time the answer is LocalDate's default, 1970-01-01.
    if (!localtime_r(&now, &local)) return {};
    // The C library counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// "+2", "-1", "0": a whole number of days, at most a century either way.
std::optional<long> ParseDayOffset(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const bool negative = text.front() == '-';
    if (text.front() == '+' || negative) text.remove_prefix(1);
    // Five digits at most keep the sum below far from overflow; the exact limit is checked after
    // it.
    if (text.empty() || text.size() > 5) return std::nullopt;
    long days = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        days = days * 10 + (c - '0');
    }
    if (days > 36525) return std::nullopt;
    return negative ? -days : days;
}

}  // namespace

LocalDate Today() {
    return FixedToday() ? *FixedToday() : DeviceToday();
}

void SetToday(const LocalDate& date) {
    FixedToday() = date;
}

void ClearToday() {
    FixedToday().reset();
}

bool ConfigureToday(std::string_view query) {
    const std::optional<std::string> value = QueryParameter(query, "date");
    if (!value) return true;
    // "+2" may arrive with its plus decoded to a space.
    std::string text = *value;
    if (!text.empty() && text.front() == ' ') text.front() = '+';
    // No text fits both forms: a date has eight digits, an offset at most five.
    if (const std::optional<LocalDate> date = ParseYyyyMmDd(text)) {
        SetToday(*date);
    } else if (const std::optional<long> days = ParseDayOffset(text)) {
        // Counts from the device's date, not from Today(), so an override set earlier does not
        // shift the result.
        SetToday(AddDays(DeviceToday(), *days));
    } else {
        LogWarning("[Today] ignored date '" + *value + "' (expected yyyyMMdd or +N days)");
        return false;
    }
    Log("[Today] the calendar's today is " + FormatYyyyMmDd(Today()));
    return true;
}

}  // namespace platform
