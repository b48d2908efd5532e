#pragma once

#include <string>

#include "platform/calendar/local_date.hpp"

namespace platform {
class World;
}

// Words of the sign-in calendar that code puts together from the localization tables.
namespace SignInWords {

// `date` in words in the current language ("12 月 27 日", "27 December"): the translation of
// "Date_<month>" with the day of the month as its token {dateDay}.
std::string Date(platform::World& world, const platform::LocalDate& date);

// The translation of `key` with `token` set to `value`; the key itself without a
// localization service.
std::string WithToken(platform::World& world, const std::string& key, const std::string& token,
                      const std::string& value);

}  // namespace SignInWords
