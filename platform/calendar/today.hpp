#pragma once

#include <optional>
#include <string_view>

#include "platform/calendar/local_date.hpp"

namespace platform {

// Today's date on the device's local calendar. The one place the game learns the date:
// the wall clock by default; a test, or the page address, may set it instead.
LocalDate Today();

// Replaces the clock: Today() answers `date` until ClearToday(). For tests and for trying
// the calendar by hand.
void SetToday(const LocalDate& date);
// Back to the device's clock.
void ClearToday();

// The page address's `date` setting: "yyyyMMdd" (a fixed day, "20270305") or a number of
// days from the device's date ("+2", "-1"). Absent: nothing changes. A malformed value is
// logged as a warning and changes nothing; returns false then.
bool ConfigureToday(std::string_view query);

}  // namespace platform
