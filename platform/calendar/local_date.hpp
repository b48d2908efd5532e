#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A calendar date without a time of day, in the proleptic Gregorian calendar.
struct LocalDate {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31

    friend bool operator==(const LocalDate&, const LocalDate&) = default;
};

// Days from 1970-01-01 to `date` (negative before it).
long DaysSinceEpoch(const LocalDate& date);
// The date `days` days after 1970-01-01.
LocalDate DateFromDays(long days);
// `date` moved by `days` whole days (negative: back).
LocalDate AddDays(const LocalDate& date, long days);
// Whole days from `from` to `to`: negative when `to` lies before `from`.
long DaysBetween(const LocalDate& from, const LocalDate& to);

// "yyyyMMdd": four-digit year, two-digit month, two-digit day ("20270305").
std::string FormatYyyyMmDd(const LocalDate& date);
// The date written exactly as "yyyyMMdd" (eight ASCII digits of a real date: no 20270230),
// or nullopt.
std::optional<LocalDate> ParseYyyyMmDd(std::string_view text);

}  // namespace platform
