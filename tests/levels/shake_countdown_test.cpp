#include "levels/shake_countdown.hpp"

#include <gtest/gtest.h>

namespace {

// The countdown's text: whole minutes and seconds, both rounded down, two digits each.
TEST(ShakeCountdownTest, TimesReadAsMinutesAndSeconds) {
    struct Case {
        float time;
        const char* text;
    };
    const Case cases[] = {
        {10, "00:10"},     {9.5f, "00:09"}, {0, "00:00"},     {75.2f, "01:15"},
        {59.99f, "00:59"}, {60, "01:00"},   {0.01f, "00:00"}, {-0.5f, "00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(MinutesAndSeconds(c.time), c.text);
    }
}

}  // namespace
