#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/log.hpp"

namespace {

struct Case {
    float value;
    const char* text;
};

TEST(FloatTextTest, WritesUpToSevenSignificantDigitsWithoutTrailingZeros) {
    for (const Case c :
         {Case{1.7320508f, "1.732051"}, Case{180, "180"}, Case{-180, "-180"}, Case{0.8f, "0.8"},
          Case{-0.5f, "-0.5"}, Case{0, "0"}, Case{540, "540"}, Case{1.03923f, "1.03923"},
          Case{12.5f, "12.5"}, Case{1234567.0f, "1234567"}}) {
        EXPECT_EQ(platform::FloatText(c.value), c.text);
    }
}

// Beyond seven digits, and for the values that are no numbers at all, the text stays short
// and readable; printf alone would write "-nan" for a NaN with its sign bit set.
TEST(FloatTextTest, WritesHugeTinyAndNonNumbersReadably) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    for (const Case c :
         {Case{12345678.0f, "1.234568e+07"}, Case{0.00001f, "1e-05"}, Case{nan, "NaN"},
          Case{-nan, "NaN"}, Case{infinity, "Infinity"}, Case{-infinity, "-Infinity"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::FloatText(c.value), c.text);
    }
}

}  // namespace
