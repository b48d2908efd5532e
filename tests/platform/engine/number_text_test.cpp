/*
 * Compares number formatting and parsing with the C library, which serves as the reference:
 * snprintf for written text, strtod and strtof for values read. Apart from the integer padding,
 * each test takes hand-picked edge values first and then 300000 random ones. The generators have
 * fixed seeds, so a failing input comes back on the next run.
 */
#include "platform/engine/number_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using platform::FixedText;
using platform::GeneralText;
using platform::PaddedInt;
using platform::ReadDecimal;

namespace {

// The precision fills the star in the format, so one format serves each digit count. Fixed text is
// the longest asked for here, and 1e11 with six places takes 19 characters, far below the buffer's
// size.
std::string Printf(const char* format, int precision, double value) {
    char text[512];
    std::snprintf(text, sizeof text, format, precision, value);
    return text;
}

// Uses all 32 random bits as a float, so subnormals, infinities and NaNs turn up too. Copying the
// bytes avoids the undefined behaviour of reading an integer through a float pointer.
float RandomFloat(std::mt19937& random) {
    const std::uint32_t bits = random();
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The game's numbers as printf wrote them before: edge values, then every kind of float.
TEST(NumberTextTest, GeneralTextWritesWhatPrintfWrites) {
    const double edges[] = {0.0,
                            -0.0,
                            1,
                            -1,
                            0.5,
                            2.75,
                            123.4567,
                            1234567,
                            12345678,
                            9999999.5,
                            0.0001,
                            0.00001,
                            1e-5,
                            99999.995,
                            1.0000005,
                            1048576.5,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN(),
                            -std::numeric_limits<double>::quiet_NaN()};
    // The digit count decides the notation as well as the rounding: 1234567 is 1.23457e+06 with
    // six digits and 1234567 with seven.
    for (double value : edges)
        for (int digits : {6, 7})
            EXPECT_EQ(GeneralText(value, digits), Printf("%.*g", digits, value));
    std::mt19937 random(3);
    for (int round = 0; round < 300000; ++round) {
        const float any = RandomFloat(random);
        // And numbers the size of the game's: distances, seconds, scales.
        const float usual = static_cast<float>(random() % 2000000) / 1000.0f - 1000.0f;
        // The second value runs from -1000 to just under 1000 in steps of about 0.001.
        for (const float value : {any, usual})
            for (int digits : {6, 7})
                ASSERT_EQ(GeneralText(value, digits), Printf("%.*g", digits, value)) << value;
    }
}

TEST(NumberTextTest, FixedTextWritesWhatPrintfWrites) {
    // Includes exact ties such as 0.125 and 2.5, and 1.005, which is stored slightly below its
    // decimal value and so gives 1.00 at two places. At two places -0.0049 keeps its sign and
    // gives -0.00.
    const double edges[] = {0.0,   -0.0,  0.125,  0.375, 2.5,        -2.5,   0.005,
                            1.005, -0.04, 99.995, 1e11,  123456.789, -0.0049};
    for (double value : edges)
        for (int places = 0; places <= 6; ++places)
            EXPECT_EQ(FixedText(value, places), Printf("%.*f", places, value)) << value;
    std::mt19937 random(4);
    for (int round = 0; round < 300000; ++round) {
        // Whole numbers up to ten million fit a float exactly, and dividing by a power of two from
        // 1 to 32768 loses nothing, so exact ties come up often.
        const float value = static_cast<float>(static_cast<int>(random() % 20000000) - 10000000) /
                            static_cast<float>(1 << (random() % 16));
        const int places = static_cast<int>(random() % 7);
        // ASSERT ends the test at the first mismatch instead of reporting each of the many rounds.
        ASSERT_EQ(FixedText(value, places), Printf("%.*f", places, value)) << value;
    }
}

TEST(NumberTextTest, PaddedIntPadsLikePrintf) {
    for (long long value : {0LL, 7LL, 42LL, 2026LL, 123456LL, -5LL, -123LL})
        for (int width : {1, 2, 4}) {
            char text[32];
            // The width counts the minus sign, so -5 at width 4 is -005. A longer value is written
            // whole, as 2026 is at width 2.
            std::snprintf(text, sizeof text, "%0*lld", width, value);
            EXPECT_EQ(PaddedInt(value, width), text);
        }
}

// The numbers of SVG attributes and ad scripts, read as strtod and strtof read them.
TEST(NumberTextTest, ReadDecimalReadsWhatStrtodReads) {
    // Reading skips leading white space and stops where the number can no longer go on. An
    // exponent without digits is not part of it, so 1e and 1e+ both use one character.
    const char* const texts[] = {
        "0",   "12", "-0.5", "+.5", "2.5e3", "1E-2",     "  7 8", "\n3px",  "1080\"",
        "0.1", "1e", "1e+",  "5.",  "-0",    "00012.50", "1e400", "1e-400", "123456789012345"};
    for (const char* text : texts) {
        char* end = nullptr;
        const double expected = std::strtod(text, &end);
        std::size_t used = 0;
        const double value = ReadDecimal(text, used);
        EXPECT_EQ(used, static_cast<std::size_t>(end - text)) << text;
        if (std::isfinite(expected)) {
            EXPECT_EQ(value, expected) << text;
        } else {
            EXPECT_TRUE(std::isinf(value)) << text;
        }
    }
    // Longer than a double holds, or far from 1: within a few units of its last place.
    for (const char* text :
         {"123456789012345678901234", "0.000000000000000000000000001", "3.4028234663852886e38"}) {
        std::size_t used = 0;
        const double value = ReadDecimal(text, used);
        EXPECT_EQ(used, std::strlen(text));
        // Compares by ratio, because the values run from 1e-27 to about 3e38 and no single
        // absolute tolerance would suit them.
        EXPECT_NEAR(value / std::strtod(text, nullptr), 1.0, 1e-15) << text;
    }
    for (const char* none : {"", " ", "-", "+", ".", "-.e5", "abc", "e5"}) {
        // Starts at 1, so the check for 0 proves that a failed read sets the count itself.
        std::size_t used = 1;
        EXPECT_EQ(ReadDecimal(none, used), 0) << none;
        EXPECT_EQ(used, 0u) << none;
    }
    std::mt19937 random(5);
    for (int round = 0; round < 300000; ++round) {
        std::string text = std::to_string(random() % 10000000);
        // For 123 the position is 0 to 3: 0 gives .123, 2 gives 12.3, and 3 leaves the text
        // without a point.
        const std::size_t point = random() % (text.size() + 1);
        if (point < text.size()) text.insert(point, ".");
        if (round % 4 == 0) text = "-" + text;
        if (round % 7 == 0) text += "e" + std::to_string(static_cast<int>(random() % 40) - 20);
        std::size_t used = 0;
        // Reads a double and narrows it, which rounds twice, yet it must equal the float that
        // strtof reads directly.
        const float value = static_cast<float>(ReadDecimal(text, used));
        ASSERT_EQ(used, text.size()) << text;
        ASSERT_EQ(value, std::strtof(text.c_str(), nullptr)) << text;
    }
}

}  // namespace
