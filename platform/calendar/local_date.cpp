/*
 * Converts dates to day counts and to eight-digit text, and back. AddDays and DaysBetween work on
 * the day count, so they need no month or leap-year rules of their own. Only ParseYyyyMmDd checks
 * that a date is real; the other functions take the fields as given.
 */
#include "platform/calendar/local_date.hpp"
#include "platform/engine/number_text.hpp"

namespace platform {

namespace {

// 2024 and 2000 are leap years, 1900 is not.
bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// `month` must be 1..12, as it indexes the table.
int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

}  // namespace

// Civil-from-days and days-from-civil in 400-year eras, exact for every Gregorian date.
long DaysSinceEpoch(const LocalDate& date) {
    // Years run from March here, which puts the leap day last; January and February belong to the
    // year before.
    const long y = date.year - (date.month <= 2 ? 1 : 0);
    // Division truncates towards zero, so negative years are shifted first: -1 falls in era -1,
    // not 0.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yearOfEra = y - era * 400;
    const long monthFromMarch = date.month > 2 ? date.month - 3 : date.month + 9;
    // The fraction gives the days before a month counted from March: April 31, May 61.
    const long dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era has 146097 days, and 719468 moves day 0 to 1970-01-01.
    return era * 146097 + dayOfEra - 719468;
}

LocalDate DateFromDays(long days) {
    const long z = days + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long dayOfEra = z - era * 146097;
    // Takes out the leap days before dividing; the era's last day, 146096, gives 145999 / 365 =
    // 399.
    const long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month =
        static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

LocalDate AddDays(const LocalDate& date, long days) {
    return DateFromDays(DaysSinceEpoch(date) + days);
}

long DaysBetween(const LocalDate& from, const LocalDate& to) {
    return DaysSinceEpoch(to) - DaysSinceEpoch(from);
}

std::string FormatYyyyMmDd(const LocalDate& date) {
    return PaddedInt(date.year, 4) + PaddedInt(date.month, 2) + PaddedInt(date.day, 2);
}

std::optional<LocalDate> ParseYyyyMmDd(std::string_view text) {
    if (text.size() != 8) return std::nullopt;
    int digits[8];
    for (std::size_t i = 0; i < 8; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        digits[i] = text[i] - '0';
    }
    const int year = digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
    const int month = digits[4] * 10 + digits[5];
    const int day = digits[6] * 10 + digits[7];
    // The month is checked before DaysInMonth uses it.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    return LocalDate{year, month, day};
}

}  // namespace platform
