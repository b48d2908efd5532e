#pragma once

#include <array>

#include "platform/calendar/local_date.hpp"
#include "ui/sign_in_manager.hpp"

// What the sign-in calendar holds for the player today: a day to claim now, or when the next
// day opens, or when a new calendar starts (the first start in a new month starts it over).
// Follows the calendar's rules exactly: day 1 is open while unsigned, day N (2..7) once N
// whole days have passed since the start date.
struct SignInOutlook {
    enum class Kind {
        Ready,        // `day` can be claimed now (the first of `readyDays` open days)
        NextDay,      // nothing to claim; `day` opens on `date`, `daysAway` days from today
        NewCalendar,  // nothing to claim; a new calendar starts on `date`, `daysAway` from today
    };
    Kind kind = Kind::Ready;
    int day = 0;
    int readyDays = 0;
    platform::LocalDate date;
    long daysAway = 0;

    // The calendar's days, 1..SignInManager::LastDay: signedDays[d] for day d (index 0 unused).
    using SignedDays = std::array<bool, SignInManager::LastDay + 1>;

    static SignInOutlook For(const platform::LocalDate& start, const platform::LocalDate& today,
                             const SignedDays& signedDays);
    // From the stored start date and flags, today.
    static SignInOutlook Now();

    // Whether `day` is open (claimable unless signed) with `daysPassed` whole days since the
    // start date.
    static bool IsOpen(int day, long daysPassed) { return day == 1 || day <= daysPassed; }
    // The date day `day` opens on for a calendar started on `start` (day 1: the start date).
    static platform::LocalDate OpensOn(int day, const platform::LocalDate& start);
};
