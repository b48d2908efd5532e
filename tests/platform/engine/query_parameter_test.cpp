/*
 * Runs a table of query strings, with and without the leading question mark, through the lookup
 * and compares the decoded value.
 */
#include "platform/engine/query_parameter.hpp"

#include <gtest/gtest.h>

TEST(QueryParameterTest, FindsAndDecodesValues) {
    struct Case {
        const char* query;
        const char* key;
        std::optional<std::string> expected;
    };
    // A key without a value gives an empty string, a missing key gives nullopt, and adsx must not
    // pass for ads.
    const Case cases[] = {
        {"?ads=fast,reward:double&scene=Demo", "ads", "fast,reward:double"},
        {"?ads=fast&scene=Demo", "scene", "Demo"},
        {"scene=Demo", "scene", "Demo"},
        {"?clock=21%3A30", "clock", "21:30"},
        {"?name=a+b%2", "name", "a b%2"},  // a broken escape stays as it is
        {"?flag&x=1", "flag", ""},
        {"?ads=fast", "scene", std::nullopt},
        {"", "ads", std::nullopt},
        {"?adsx=1&ads=2", "ads", "2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::QueryParameter(c.query, c.key), c.expected) << c.query;
}
