// What the sign-in calendar tells the player: the day to claim, or the next day and its date,
// or the start of a new calendar, across start dates, claimed days and month ends.
#include "ui/sign_in_outlook.hpp"

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

namespace {

using Kind = SignInOutlook::Kind;
using platform::LocalDate;

SignInOutlook::SignedDays Signed(std::initializer_list<int> days) {
    SignInOutlook::SignedDays flags{};
    for (int day : days) flags[static_cast<std::size_t>(day)] = true;
    return flags;
}

TEST(SignInOutlookTest, TellsTheDayToClaimOrWhenTheNextOneOpens) {
    const struct {
        const char* name;
        LocalDate start, today;
        std::initializer_list<int> signedDays;
        Kind kind;
        int day;
        int readyDays;
        LocalDate date;  // checked for NextDay and NewCalendar
        long daysAway;
    } cases[] = {
        {"first visit", {2026, 12, 10}, {2026, 12, 10}, {}, Kind::Ready, 1, 1, {}, 0},
        // Day 2 opens two whole days after the start, not one.
        {"day 1 claimed",
         {2026, 12, 10},
         {2026, 12, 10},
         {1},
         Kind::NextDay,
         2,
         0,
         {2026, 12, 12},
         2},
        {"the day after",
         {2026, 12, 10},
         {2026, 12, 11},
         {1},
         Kind::NextDay,
         2,
         0,
         {2026, 12, 12},
         1},
        {"day 2 open", {2026, 12, 10}, {2026, 12, 12}, {1}, Kind::Ready, 2, 1, {}, 0},
        {"after a gap", {2026, 12, 10}, {2026, 12, 14}, {1, 2}, Kind::Ready, 3, 2, {}, 0},
        {"day 7 claimed",
         {2026, 12, 1},
         {2026, 12, 8},
         {1, 2, 3, 4, 5, 6, 7},
         Kind::NewCalendar,
         0,
         0,
         {2027, 1, 1},
         24},
        // Day 7 would open on 1 January, but the new month's first start starts over first.
        {"month ends first",
         {2026, 12, 25},
         {2026, 12, 31},
         {1, 2, 3, 4, 5, 6},
         Kind::NewCalendar,
         0,
         0,
         {2027, 1, 1},
         1},
        {"a day later still in the month",
         {2026, 12, 24},
         {2026, 12, 30},
         {1, 2, 3, 4, 5, 6},
         Kind::NextDay,
         7,
         0,
         {2026, 12, 31},
         1},
        // The clock was set back: day 2 opens two days after the start date still.
        {"start date ahead",
         {2027, 3, 20},
         {2027, 3, 10},
         {1},
         Kind::NextDay,
         2,
         0,
         {2027, 3, 22},
         12},
        {"unclaimed day 1 ahead", {2027, 3, 20}, {2027, 3, 10}, {}, Kind::Ready, 1, 1, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SignInOutlook outlook = SignInOutlook::For(c.start, c.today, Signed(c.signedDays));
        EXPECT_EQ(outlook.kind, c.kind);
        EXPECT_EQ(outlook.readyDays, c.readyDays);
        if (c.kind != Kind::NewCalendar) {
            EXPECT_EQ(outlook.day, c.day);
        }
        if (c.kind != Kind::Ready) {
            EXPECT_EQ(outlook.date, c.date);
            EXPECT_EQ(outlook.daysAway, c.daysAway);
        }
    }
}

TEST(SignInOutlookTest, ADayOpensWhenTheButtonsLetItBeClaimed) {
    const LocalDate start{2027, 3, 1};
    for (int day = 2; day <= 7; ++day) {
        SCOPED_TRACE(day);
        const LocalDate opens = SignInOutlook::OpensOn(day, start);
        const long passed = platform::DaysBetween(start, opens);
        EXPECT_TRUE(SignInOutlook::IsOpen(day, passed));
        EXPECT_FALSE(SignInOutlook::IsOpen(day, passed - 1));
    }
    EXPECT_TRUE(SignInOutlook::IsOpen(1, -3));
    EXPECT_EQ(SignInOutlook::OpensOn(1, start), start);
}

}  // namespace
