/*
 * Checks that text is cut where a reader sees one letter end and the next begin, even when a
 * letter spans several code points or the bytes are not valid UTF-8. Split turns the offsets from
 * Utf8LetterEnds into substrings, which a table compares with the expected letters. A second test
 * asks Utf8LetterPrefix for growing counts of letters from one mixed text.
 */
#include "platform/text/utf8_letters.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::Utf8LetterEnds;
using platform::Utf8LetterPrefix;

namespace {

struct LetterCase {
    const char* what;
    std::string text;
    std::vector<std::string> letters;
};

// Each end is an exclusive byte offset and also the next letter's begin: "Hi🍎!" gives 1, 2, 6, 7.
// Bytes after the last end would be missing from the result, so the comparison catches an end that
// is left out.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> letters;
    std::size_t begin = 0;
    for (std::size_t end : Utf8LetterEnds(text)) {
        letters.push_back(text.substr(begin, end - begin));
        begin = end;
    }
    return letters;
}

TEST(Utf8LettersTest, SplitsIntoTheLettersAReaderSees) {
    const LetterCase cases[] = {
        {"empty", "", {}},
        {"ascii", "ab c", {"a", "b", " ", "c"}},
        {"Chinese", "你好，世界", {"你", "好", "，", "世", "界"}},
        {"emoji between letters", "Hi🍎!", {"H", "i", "🍎", "!"}},
        {"skin tone", "👍🏽ok", {"👍🏽", "o", "k"}},
        {"joined family", "👨‍👩‍👧x", {"👨‍👩‍👧", "x"}},
        {"two flags", "🇨🇳🇬🇧", {"🇨🇳", "🇬🇧"}},
        {"emoji style", "❤️a", {"❤️", "a"}},
        {"keycap", "1️⃣2", {"1️⃣", "2"}},
        {"combining accent", "e\xCC\x81t", {"e\xCC\x81", "t"}},
        {"line breaks", "a\r\nb\nc", {"a", "\r\n", "b", "\n", "c"}},
        {"a joiner does not swallow a line break", "👨‍\nb", {"👨‍", "\n", "b"}},
        // Bad bytes are letters of their own and never take a good neighbour with them.
        {"stray byte",
         "a\xFF"
         "b",
         {"a", "\xFF", "b"}},
        {"cut sequence",
         "你\xE5\xA5"
         "好",
         {"你", "\xE5", "\xA5", "好"}},
        {"sequence cut at the end", "a\xF0\x9F", {"a", "\xF0", "\x9F"}},
        {"overlong form",
         "\xC0\xAF"
         "x",
         {"\xC0", "\xAF", "x"}},
        {"surrogate", "\xED\xA0\x80", {"\xED", "\xA0", "\x80"}},
    };
    for (const LetterCase& c : cases) EXPECT_EQ(Split(c.text), c.letters) << c.what;
}

TEST(Utf8LettersTest, PrefixesEndOnLetterBoundaries) {
    // Four letters in 15 bytes (3 + 8 + 1 + 3), so a count of 2 must return 11 bytes.
    const std::string text = "第🇨🇳1关";
    EXPECT_EQ(Utf8LetterPrefix(text, 0), "");
    EXPECT_EQ(Utf8LetterPrefix(text, 1), "第");
    EXPECT_EQ(Utf8LetterPrefix(text, 2), "第🇨🇳");
    EXPECT_EQ(Utf8LetterPrefix(text, 3), "第🇨🇳1");
    EXPECT_EQ(Utf8LetterPrefix(text, 4), text);
    EXPECT_EQ(Utf8LetterPrefix(text, 99), text);
}

}  // namespace
