/*
 * Works out what the calendar offers by trying three answers in order: open unsigned days, the
 * next day that opens before the month ends, and the next calendar. For calculates from its
 * arguments alone; Now feeds it the stored date, today and the flags.
 */
#include "ui/sign_in_outlook.hpp"

#include "core/data.hpp"
#include "platform/calendar/today.hpp"
#include "ui/sign_in_manager.hpp"

namespace {

// The first day of the month after the one `date` lies in.
platform::LocalDate FirstOfNextMonth(const platform::LocalDate& date) {
    return date.month == 12 ? platform::LocalDate{date.year + 1, 1, 1}
                            : platform::LocalDate{date.year, date.month + 1, 1};
}

}  // namespace

platform::LocalDate SignInOutlook::OpensOn(int day, const platform::LocalDate& start) {
    // Day 3 of a calendar started on the 10th opens on the 13th, in step with IsOpen.
    return day <= 1 ? start : platform::AddDays(start, day);
}

SignInOutlook SignInOutlook::For(const platform::LocalDate& start, const platform::LocalDate& today,
                                 const SignedDays& signedDays) {
    const long passed = platform::DaysBetween(start, today);
    SignInOutlook outlook;
    for (int day = 1; day <= SignInManager::LastDay; ++day) {
        if (signedDays[static_cast<std::size_t>(day)] || !IsOpen(day, passed)) continue;
        // With 3 days passed and day 1 signed, days 2 and 3 count and day becomes 2.
        if (outlook.readyDays++ == 0) outlook.day = day;
    }
    if (outlook.readyDays > 0) return outlook;

    // The calendar starts over at the first start in a month other than the start date's:
    // next month, for a calendar of this month.
    const platform::LocalDate newCalendar = FirstOfNextMonth(today);
    // Day 1 is left out: unsigned, it would have been found open above.
    for (int day = 2; day <= SignInManager::LastDay; ++day) {
        if (signedDays[static_cast<std::size_t>(day)]) continue;
        const platform::LocalDate opens = OpensOn(day, start);
        // Started on 28 January, day 4 falls on 1 February, when the calendar starts over; later
        // days open later still, so the search ends.
        if (platform::DaysBetween(opens, newCalendar) <= 0) break;
        outlook.kind = Kind::NextDay;
        outlook.day = day;
        outlook.date = opens;
        outlook.daysAway = platform::DaysBetween(today, opens);
        return outlook;
    }
    outlook.kind = Kind::NewCalendar;
    outlook.date = newCalendar;
    outlook.daysAway = platform::DaysBetween(today, newCalendar);
    return outlook;
}

SignInOutlook SignInOutlook::Now() {
    SignedDays signedDays{};
    for (int day = 1; day <= SignInManager::LastDay; ++day)
        signedDays[static_cast<std::size_t>(day)] = Data::GetSignIn(day);
    return For(SignInManager::LoadStartDate(), platform::Today(), signedDays);
}
