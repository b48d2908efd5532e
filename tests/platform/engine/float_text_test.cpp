#include <gtest/gtest.h>

#include "platform/engine/log.hpp"

namespace {

TEST(FloatTextTest, WritesUpToSevenSignificantDigitsWithoutTrailingZeros) {
    struct Case {
        float value;
        const char* text;
    };
    for (const Case c :
         {Case{1.7320508f, "1.732051"}, Case{180, "180"}, Case{-180, "-180"}, Case{0.8f, "0.8"},
          Case{-0.5f, "-0.5"}, Case{0, "0"}, Case{540, "540"}, Case{1.03923f, "1.03923"}}) {
        EXPECT_EQ(platform::FloatText(c.value), c.text);
    }
}

}  // namespace
