/*
 * Checks the flat JSON reader and writer against nlohmann-json, which serves as the reference for
 * what stored data means. Random objects go through WriteFlatJson and LibraryDump and must give
 * the same bytes. A valid text and thousands of damaged copies of it go through ReadFlatJson and
 * the library's parser, which must agree on acceptance and on the values. Two fixed tests then pin
 * down malformed texts, duplicate keys and key order. The random tests use fixed seeds, so a
 * failure comes back in the same round on the next run.
 */
#include "platform/data/flat_json.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

using platform::FlatJsonMember;
using platform::FlatJsonObject;

namespace {

// What the SDKs stored before they wrote their JSON themselves: nlohmann-json's compact dump,
// bytes that are not UTF-8 replaced.
std::string LibraryDump(const FlatJsonObject& object) {
    // The library keeps an object's members in a map sorted by key, so the dump is in key order
    // whatever order the members came in.
    nlohmann::json json = nlohmann::json::object();
    // Each value goes in as a JSON string and isString is not looked at, so this is a reference
    // only for objects made of strings.
    for (const FlatJsonMember& member : object) json[member.key] = member.value;
    // An indent of -1 gives one line without spaces, and false leaves non-ASCII characters
    // unescaped. With the default error handler a broken UTF-8 byte would throw instead of being
    // replaced.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Joins 0 to 7 pieces, so empty text occurs too. Single bytes can meet by chance and form a whole
// character: \xc3 followed by \xa9 is é, while either one alone is broken UTF-8. The zero byte is
// built with a length, because a plain literal would end at it and add nothing.
std::string RandomText(std::mt19937& random) {
    // Mostly the bytes that need care: quotes, backslashes, control characters, pieces of
    // UTF-8 sequences, whole ones, and plain letters.
    static const std::vector<std::string> pieces = {"a",
                                                    "Z",
                                                    " ",
                                                    "\"",
                                                    "\\",
                                                    "/",
                                                    "\n",
                                                    "\r",
                                                    "\t",
                                                    "\b",
                                                    "\f",
                                                    "\x01",
                                                    "\x1f",
                                                    "\x7f",
                                                    "\xc3",
                                                    "\xa9",
                                                    "\xe4",
                                                    "\xb8",
                                                    "\xad",
                                                    "\xf0",
                                                    "\x9f",
                                                    "\x90",
                                                    "\xaf",
                                                    "\xed",
                                                    "\xa0",
                                                    "\x80",
                                                    "\xc0",
                                                    "\xf5",
                                                    "\xff",
                                                    "中",
                                                    "é",
                                                    "🐯",
                                                    "\xe0\x80",
                                                    "\xf4\x90\x80\x80",
                                                    "\xed\x9f\xbf",
                                                    std::string(1, '\0')};
    std::string text;
    for (int n = static_cast<int>(random() % 8); n > 0; --n)
        text += pieces[random() % pieces.size()];
    return text;
}

// Byte for byte what the stored data looked like before, for any text: strings escaped the
// same way, keys in the same order, broken UTF-8 replaced the same way.
TEST(FlatJsonTest, WritesWhatTheStoredDataAlwaysLookedLike) {
    std::mt19937 random(16);
    for (int round = 0; round < 20000; ++round) {
        FlatJsonObject object;
        // An object gets 0 to 3 members, so the empty object is covered as well.
        for (int n = static_cast<int>(random() % 4); n > 0; --n) {
            std::string key = RandomText(random);
            // A repeated key is dropped because the library would keep one member, with the last
            // value, while the vector would hold two, and the outputs could not be compared.
            bool repeated = false;
            for (const FlatJsonMember& member : object) repeated |= member.key == key;
            if (!repeated) object.push_back({key, RandomText(random)});
        }
        // The members were added in random order, so equality also requires the writer to sort
        // them by key.
        ASSERT_EQ(platform::WriteFlatJson(object), LibraryDump(object)) << round;
    }
}

// Whatever the text, it reads as an object exactly when the library reads it as one, with
// the same strings: any stored session the game could sign in with before, it still can.
TEST(FlatJsonTest, ReadsWhatTheLibraryReadsAndRejectsWhatItRejects) {
    const std::string stored =
        R"({"avatar":"emoji:🐯","kid":"kid-0f3a","macKey":"9b\"x\\y","name":"演示玩家 1234",)"
        R"("n":-1.5e3,"t":true,"f":false,"z":null,"list":[1,{"a":"b"}],"u":"\u00e9\ud83d\ude00"})";
    // Mostly characters with a meaning in JSON, so that many edits leave the text nearly valid;
    // the last three bytes can also break the UTF-8.
    const std::string alphabet = "{}[]:,\" \\/0123456789.eE+-tfnulbrsaxu\xc3\xa9\xff";
    std::mt19937 random(17);
    for (int round = 0; round < 20000; ++round) {
        std::string text = round == 0 ? stored : stored;
        // Round 0 makes no edit and checks the intact text; later rounds make 1 to 3.
        for (int edits = 1 + static_cast<int>(random() % 3); round > 0 && edits > 0; --edits) {
            // The position may be one past the end. That appends on an insert, while erasing and
            // overwriting skip it.
            const std::size_t at = random() % (text.size() + 1);
            const char c = alphabet[random() % alphabet.size()];
            switch (random() % 3) {
                case 0:
                    text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), c);
                    break;
                case 1:
                    if (at < text.size()) text.erase(at, 1);
                    break;
                default:
                    if (at < text.size()) text[at] = c;
            }
        }
        // The last argument turns exceptions off, so bad text gives a discarded value.
        const nlohmann::json library = nlohmann::json::parse(text, nullptr, false);
        const std::optional<FlatJsonObject> ours = platform::ReadFlatJson(text);
        // Valid JSON whose top level is not an object, such as a list, counts as unreadable.
        const bool libraryReads = !library.is_discarded() && library.is_object();
        ASSERT_EQ(ours.has_value(), libraryReads) << text;
        if (!ours) continue;
        // An edit can turn the key "t" into a second "f". The library then keeps one member, so
        // equal sizes require the reader to merge duplicates too.
        ASSERT_EQ(ours->size(), library.size()) << text;
        for (const FlatJsonMember& member : *ours) {
            ASSERT_TRUE(library.contains(member.key)) << text;
            const nlohmann::json& value = library.at(member.key);
            ASSERT_EQ(member.isString, value.is_string()) << text;
            // A value that is not a string is held as JSON text. It is parsed before comparing, so
            // -1.5e3 and -1500.0 count as equal.
            if (member.isString)
                EXPECT_EQ(member.value, value.get<std::string>()) << text;
            else
                EXPECT_EQ(nlohmann::json::parse(member.value), value) << text;
        }
    }
}

TEST(FlatJsonTest, MalformedStoredDataReadsAsNothing) {
    const char* const texts[] = {
        "",
        " ",
        "null",
        "[]",
        "\"kid\"",
        "{",
        "}",
        "{\"kid\"}",
        "{\"kid\":}",
        "{\"kid\":\"a\",}",
        "{,}",
        "{\"kid\":\"a\"} x",
        "{\"kid\":\"a\"}{}",
        "{kid:\"a\"}",
        "{'kid':'a'}",
        "{\"kid\":\"a\nb\"}",
        "{\"kid\":\"\\x\"}",
        "{\"kid\":\"\\u12\"}",
        "{\"kid\":\"\\ud800\"}",
        "{\"kid\":\"\\udc00\"}",
        "{\"kid\":\"\\ud800\\u0041\"}",
        "{\"kid\":\"\xff\"}",
        "{\"kid\":\"\xc0\xaf\"}",
        "{\"kid\":\"\xed\xa0\x80\"}",
        "{\"kid\":\"unterminated",
        "{\"n\":01}",
        "{\"n\":1.}",
        "{\"n\":.5}",
        "{\"n\":1e}",
        "{\"n\":+1}",
        "{\"n\":-}",
        "{\"n\":tru}",
        "{\"n\":nul}",
        "{\"n\":[1,]}",
        "{\"n\":{\"a\"}}",
        "{\"n\":{1:2}}",
    };
    for (const char* text : texts) EXPECT_FALSE(platform::ReadFlatJson(text)) << text;
    // Nested values are carried along as far as any stored data goes, no further.
    std::string deep = "{\"n\":";
    // The brackets are never closed, so the text is malformed at any depth. The point is that the
    // reader returns from 10000 levels, where unbounded recursion could exhaust the stack.
    for (int i = 0; i < 10000; ++i) deep += "[";
    EXPECT_FALSE(platform::ReadFlatJson(deep));
}

// The input starts with a UTF-8 byte order mark and has spaces around the object, both of which
// are accepted. Of the two "b" members the later one wins, and "a" moves to the front.
TEST(FlatJsonTest, KeysComeOutOrderedAndOnce) {
    const auto object =
        platform::ReadFlatJson("\xEF\xBB\xBF {\"b\": \"1\", \"a\": 2, \"b\": \"3\"} ");
    ASSERT_TRUE(object);
    const FlatJsonObject expected = {{"a", "2", false}, {"b", "3", true}};
    EXPECT_EQ(*object, expected);
    EXPECT_EQ(*platform::FindFlatJsonString(*object, "b"), "3");
    // "a" exists but holds a number, so the lookup for strings finds nothing. Writing still gives
    // 2 without quotes, because isString is false.
    EXPECT_EQ(platform::FindFlatJsonString(*object, "a"), nullptr);
    EXPECT_EQ(platform::WriteFlatJson(*object), R"({"a":2,"b":"3"})");
}

}  // namespace
