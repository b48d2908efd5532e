/*
 * Checks calendar dates in two layers: pure functions that parse, format and count days, and a
 * current day that can be overridden for the whole program. The override comes from SetToday or
 * from a "date" entry in a query string, and it holds until ClearToday.
 */
#include "platform/calendar/local_date.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/calendar/today.hpp"
#include "platform/engine/log.hpp"

namespace {

using platform::LocalDate;

TEST(LocalDateTest, ReadsOnlyEightDigitsOfARealDate) {
    struct Case {
        const char* text;
        std::optional<LocalDate> date;
    };
    // The years 2000 and 1900 test the century rule: a year divisible by 100 is a leap year only
    // if 400 divides it too. Year 0 is refused, as are seven or nine digits and a leading space.
    const Case cases[] = {
        {"20270305", LocalDate{2027, 3, 5}},  {"20240229", LocalDate{2024, 2, 29}},
        {"20000229", LocalDate{2000, 2, 29}}, {"20230229", std::nullopt},  // not a leap year
        {"19000229", std::nullopt},           {"20271301", std::nullopt},
        {"20270100", std::nullopt},           {"20270431", std::nullopt},
        {"00000101", std::nullopt},           {"2027035", std::nullopt},
        {"202703051", std::nullopt},          {"2027-3-5", std::nullopt},
        {" 2027030", std::nullopt},           {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::ParseYyyyMmDd(c.text), c.date);
    }
    EXPECT_EQ(platform::FormatYyyyMmDd({2027, 3, 5}), "20270305");
    // Years below 1000 are padded to four digits, so the text stays eight characters long and can
    // be parsed again.
    EXPECT_EQ(platform::FormatYyyyMmDd({987, 12, 31}), "09871231");
}

TEST(LocalDateTest, CountsWholeDaysAcrossMonthsYearsAndLeapDays) {
    EXPECT_EQ(platform::DaysSinceEpoch({1970, 1, 1}), 0);
    EXPECT_EQ(platform::DaysSinceEpoch({1969, 12, 31}), -1);
    // February 2027 has 28 days, so the 27th to 1 March is 2; in 2024 the 29th lies between, so 2
    // days start from the 28th.
    EXPECT_EQ(platform::DaysBetween({2027, 2, 27}, {2027, 3, 1}), 2);
    EXPECT_EQ(platform::DaysBetween({2024, 2, 28}, {2024, 3, 1}), 2);
    EXPECT_EQ(platform::DaysBetween({2026, 12, 31}, {2027, 1, 1}), 1);
    EXPECT_EQ(platform::DaysBetween({2027, 3, 20}, {2027, 3, 10}), -10);
    EXPECT_EQ(platform::DaysBetween({2026, 3, 5}, {2027, 3, 5}), 365);
    // Converting days to a date and back must be exact on both sides of the epoch.
    for (long days : {-800000L, -1L, 0L, 59L, 10957L, 20000L, 800000L})
        EXPECT_EQ(platform::DaysSinceEpoch(platform::DateFromDays(days)), days) << days;
    EXPECT_EQ(platform::AddDays({2027, 12, 30}, 3), (LocalDate{2028, 1, 2}));
}

// The set day outlives a test, so the destructor clears it, even after a failed assertion.
class TodayTest : public ::testing::Test {
  protected:
    ~TodayTest() override { platform::ClearToday(); }
    platform::LogCapture log;
};

TEST_F(TodayTest, ASetDayHoldsUntilClearedAndThePageAddressMaySetIt) {
    platform::SetToday({2027, 3, 10});
    EXPECT_EQ(platform::Today(), (LocalDate{2027, 3, 10}));
    // A query without a date succeeds and leaves the set day alone.
    EXPECT_TRUE(platform::ConfigureToday("?ads=fast"));
    EXPECT_EQ(platform::Today(), (LocalDate{2027, 3, 10}));
    EXPECT_TRUE(platform::ConfigureToday("?scene=1_Play&date=20270312"));
    EXPECT_EQ(platform::Today(), (LocalDate{2027, 3, 12}));

    platform::ClearToday();
    const LocalDate device = platform::Today();
    EXPECT_TRUE(platform::ConfigureToday("?date=+2"));
    EXPECT_EQ(platform::DaysBetween(device, platform::Today()), 2);
    EXPECT_TRUE(platform::ConfigureToday("?date=%2B3"));
    // Offsets count from the device's date, not from the day set before: +2 followed by +3 gives
    // 3, not 5. "%2B" is an encoded plus sign.
    EXPECT_EQ(platform::DaysBetween(device, platform::Today()), 3);
    EXPECT_TRUE(platform::ConfigureToday("?date=-1"));
    EXPECT_EQ(platform::DaysBetween(device, platform::Today()), -1);
    EXPECT_TRUE(log.Texts(platform::LogLevel::Warning).empty());
}

// A refused date keeps the day already set. An impossible day, an empty value and an offset of
// 99999 days are refused alike.
TEST_F(TodayTest, AMalformedDateIsIgnoredWithAWarning) {
    platform::SetToday({2027, 3, 10});
    for (const char* query :
         {"?date=2027-03-12", "?date=20270230", "?date=soon", "?date=+99999", "?date="}) {
        SCOPED_TRACE(query);
        log.Clear();
        EXPECT_FALSE(platform::ConfigureToday(query));
        EXPECT_EQ(platform::Today(), (LocalDate{2027, 3, 10}));
        EXPECT_EQ(log.Texts(platform::LogLevel::Warning).size(), 1u);
    }
}

}  // namespace
