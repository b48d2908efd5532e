/*
 * Checks a compact binary form of JSON-like data by sending values through EncodeDocument and
 * DecodeDocument and comparing what comes back. The first half is about exactness, with
 * hand-picked texts and then thousands of generated numbers. The second half is about bad input:
 * the decoder must return no value and an error with a byte position, and the template cache must
 * pass that error on under the file's name.
 */
#include "platform/data/compiled_document.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/data/json_document.hpp"
#include "platform/data/template_cache.hpp"
#include "platform/engine/log.hpp"
#include "tests/platform/data/test_components.hpp"

using platform::DataValue;

namespace {

// Parses text that the test expects to be valid. A parse error is recorded as a test failure, and
// a default value is returned so that the caller can go on.
DataValue Json(const std::string& text) {
    std::string error;
    auto parsed = platform::ParseJson(text, error);
    EXPECT_TRUE(parsed) << text << ": " << error;
    return parsed.value_or(DataValue());
}

// Every kind of value survives the trip, numbers to the bit, strings to the byte (the bytes
// that end or escape them too), keys in order.
TEST(CompiledDocumentTest, DecodesToTheDataItWasMadeFrom) {
    const char* const texts[] = {
        "null",
        "true",
        "[false, true, null]",
        "[0, -1, 1, 63, 64, -64, -65, 2147483647, -2147483648, 9223372036854775807, "
        "-9223372036854775808]",
        "[0.5, -2.25, 0.1, 1e-300, 1.7976931348623157e308, -0.0, 3.0, 1e39, 123456.789, "
        "0.30000000000000004, 9007199254740993.0, 1e22, 1e23, 5e-324, 2.2250738585072014e-308]",
        "18446744073709551615",
        R"(["", "a", "中文", "emoji:🐯", "line\nbreak", "nul\u0000byte", "\u0001", "}", "\u0000"])",
        R"({"}": 1, "}}": 2, "\u0000": 3, "\u0001}": 4, "": 5, "a}": 6})",
        R"({"b": 1, "a": {"z": [], "y": {}}, "c": [[[]]]})",
        R"({"name": "x", "list": ["name", "x", "name"]})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const DataValue value = Json(text);
        const std::string compiled = platform::EncodeDocument(value);
        EXPECT_TRUE(platform::IsCompiledDocument(compiled));
        std::string error;
        const auto decoded = platform::DecodeDocument(compiled, error);
        ASSERT_TRUE(decoded) << error;
        EXPECT_TRUE(*decoded == value);
        // Encoding the decoded value again must give the same bytes, so the compiled form of a
        // value does not depend on where the value came from.
        EXPECT_EQ(platform::EncodeDocument(*decoded), compiled);
    }
    std::string error;
    const auto negativeZero =
        platform::DecodeDocument(platform::EncodeDocument(DataValue::Number(-0.0)), error);
    ASSERT_TRUE(negativeZero) << error;
    // Comparing doubles treats -0.0 and 0.0 as equal, so the sign bit is checked directly.
    EXPECT_TRUE(std::signbit(negativeZero->AsDouble()));
}

// A number comes back with the same bits as the JSON reader made of its text: decimals as
// data files write them, and any double at all.
TEST(CompiledDocumentTest, NumbersComeBackBitForBit) {
    // The fixed seed makes a failing round come back on the next run.
    std::mt19937_64 random(21);
    for (int round = 0; round < 20000; ++round) {
        std::string text = std::to_string(random() % 100000000);
        // Odd rounds get a decimal point with up to seven digits after it. "1234567" with 3
        // becomes "1234.567".
        if (round % 2)
            text.insert(text.size() - std::min<std::size_t>(text.size(), random() % 8), ".");
        // JSON wants digits on both sides of the point: "42" may have become ".42", which turns
        // into "0.42", or "42.", which turns into "42.5". The minus sign must come after this
        // step, or it would hide a leading point from the check.
        if (text.front() == '.') text.insert(0, "0");
        if (text.back() == '.') text += "5";
        if (round % 3 == 0) text.insert(0, "-");
        if (round % 5 == 0) text += "e" + std::to_string(static_cast<int>(random() % 60) - 30);
        double any = 0;
        const std::uint64_t bits = random();
        // Copying random bits into a double also reaches infinities, NaNs and the tiniest numbers,
        // which decimal text would hardly produce.
        std::memcpy(&any, &bits, sizeof any);
        for (const DataValue& value : {Json(text), DataValue::Number(any)}) {
            std::string error;
            const auto back = platform::DecodeDocument(platform::EncodeDocument(value), error);
            ASSERT_TRUE(back) << text << ": " << error;
            const double a = value.AsDouble(), b = back->AsDouble();
            // Bytes are compared because NaN does not equal itself and the two zeros equal each
            // other. The kind is compared as well, since an integer could come back as a fraction
            // type with the same value.
            ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << text << " / " << any;
            ASSERT_EQ(back->kind(), value.kind()) << text;
        }
    }
}

// Bytes that are not a whole compiled document give an error that says where, never a crash
// or a value.
TEST(CompiledDocumentTest, DamagedBytesGiveAnErrorThatSaysWhere) {
    using namespace std::string_literals;
    // Positions count from the start of the bytes, including the four-byte head, so the first tag
    // is at byte 4. In the nesting case 201 brackets fill bytes 4 to 204, and the error is
    // reported at 205. A value of fixed size that is cut short is reported where its bytes begin:
    // the "D" case says 5 although three more bytes follow. The "s" suffix keeps the zero bytes
    // inside the literals.
    const struct {
        std::string bytes;
        std::string error;
    } cases[] = {
        {"", "not compiled data"},
        {"{\"objects\": []}", "not compiled data"},
        {"\0GD1"s, "compiled data cut short at byte 4"},
        {"\0GD1x"s, "bad compiled data at byte 4: unknown tag 120"},
        {"\0GD1\xFF"s, "bad compiled data at byte 4: unknown tag 255"},
        {"\0GD1]"s, "bad compiled data at byte 4: unknown tag 93"},
        {"\0GD1\"abc"s, "compiled data cut short at byte 8"},
        {"\0GD1\"ab\1"s, "compiled data cut short at byte 8"},
        {"\0GD1["s, "compiled data cut short at byte 5"},
        {"\0GD1[nn"s, "compiled data cut short at byte 7"},
        {"\0GD1{ab"s, "compiled data cut short at byte 7"},
        {"\0GD1{ab\0"s, "compiled data cut short at byte 8"},
        {"\0GD1{ab\0n"s, "compiled data cut short at byte 9"},
        {"\0GD1i"s, "compiled data cut short at byte 5"},
        {"\0GD1i\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"s,
         "bad compiled data at byte 15: a number longer than 64 bits"},
        {"\0GD1d\x02"s, "compiled data cut short at byte 6"},
        {"\0GD1d\x02\x17"s, "bad compiled data at byte 6: a decimal with 23 places"},
        {"\0GD1d\x02\xFF"s, "bad compiled data at byte 6: a decimal with 255 places"},
        {"\0GD1D\0\0\0"s, "compiled data cut short at byte 5"},
        {"\0GD1nn"s, "bad compiled data at byte 5: 1 bytes after the end of the data"},
        {"\0GD1[n]]"s, "bad compiled data at byte 7: 1 bytes after the end of the data"},
        {"\0GD1"s + std::string(300, '['), "bad compiled data at byte 205: nested deeper than 200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        std::string error;
        EXPECT_FALSE(platform::DecodeDocument(c.bytes, error));
        EXPECT_EQ(error, c.error);
    }
}

// Every cut of a real document, and random bytes changed in it, give an error or a value but
// never a crash (the sanitizer build watches the reads).
TEST(CompiledDocumentTest, EveryCutAndFlippedByteIsHandled) {
    const std::string compiled = platform::EncodeDocument(Json(R"({"objects": [
        {"name": "Canvas", "position": [540, 960.5], "components": [
          {"type": "Button", "fields": {"onClick": [{"target": "Canvas", "argument": -3}]}}]}]})"));
    // Stops one byte before the full size: each shorter piece, the empty one included, must be
    // refused with a message.
    for (std::size_t size = 0; size < compiled.size(); ++size) {
        std::string error;
        EXPECT_FALSE(platform::DecodeDocument(compiled.substr(0, size), error)) << size;
        EXPECT_FALSE(error.empty()) << size;
    }
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        std::string damaged = compiled;
        // Changes one to three bytes, leaving the first four alone; with a damaged head the
        // decoder would stop at once and the rest would go untested.
        for (int flips = 1 + round % 3; flips > 0; --flips)
            damaged[4 + random() % (damaged.size() - 4)] = static_cast<char>(random());
        std::string error;
        // A changed byte may still form a valid document, for instance another letter in a string,
        // so success is accepted and only a refusal must explain itself.
        if (!platform::DecodeDocument(damaged, error)) {
            EXPECT_FALSE(error.empty());
        }
    }
}

// The load of a damaged compiled scene names the file and what is wrong, and builds nothing.
TEST(CompiledDocumentTest, ADamagedCompiledFileFailsItsLoadWithOneLine) {
    data_test::RegisterTestComponents();
    const std::string whole = platform::EncodeDocument(Json(R"({"objects": [{"name": "Game"}]})"));
    std::string file = whole.substr(0, whole.size() - 3);
    // The lambda captures the string by reference, so assigning the whole bytes to it later
    // changes what the next load reads.
    platform::TemplateCache cache([&file](std::string_view) { return file; });
    platform::LogCapture log;
    EXPECT_EQ(cache.Load("Scenes/Cut.json"), nullptr);
    EXPECT_EQ(log.Texts(platform::LogLevel::Error),
              std::vector<std::string>{"Scenes/Cut.json: compiled data cut short at byte " +
                                       std::to_string(whole.size() - 3)});
    file = whole;
    // A failed load is not remembered: the same path succeeds once its bytes are complete.
    EXPECT_NE(cache.Load("Scenes/Cut.json"), nullptr);
}

// An object's keys come out in byte order and once, the last value kept, as readers and
// their error lines expect.
TEST(CompiledDocumentTest, ObjectKeysAreOrderedAndUnique) {
    const DataValue value = Json(R"({"b": 1, "a": 2, "B": 3, "b": 4})");
    ASSERT_EQ(value.size(), 3u);
    // Byte order puts capitals before small letters, so "B" comes ahead of "a". The two "b"
    // entries count as one, with the value 4.
    EXPECT_EQ(value.KeyAt(0), "B");
    EXPECT_EQ(value.KeyAt(1), "a");
    EXPECT_EQ(value.KeyAt(2), "b");
    EXPECT_EQ(value.Find("b")->AsInt(), 4);
    EXPECT_EQ(value.Find("c"), nullptr);
    // Looking up a key in something that is not an object gives null, just as for an absent key.
    EXPECT_EQ(DataValue::Integer(3).Find("b"), nullptr);
}

}  // namespace
