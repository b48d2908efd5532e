/*
 * Checks how names in braces are replaced through a lookup callback that answers with a pointer to
 * the value, or null for a name it does not know. One test expands a table of texts against a
 * fixed map, the other reads the list of names that the expansion reports. A token without a value
 * stays in the text as written.
 */
#include "platform/i18n/token_expansion.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

struct ExpandCase {
    const char* text;
    const char* expected;
};

TEST(TokenExpansionTest, FillsInTokensByTheDocumentedSyntax) {
    const std::map<std::string, std::string, std::less<>> values = {
        {"lvToken", "3"},        {"a", "1"},           {"b", "2"},
        {"nested", "{lvToken}"}, {"lv23.count", "20"}, {"empty", ""}};
    // The pointer leads into values, so the map must outlive the calls. An empty value is still
    // non-null, which is why {empty} vanishes while {missing} stays.
    const platform::TokenLookup lookup = [&](std::string_view name) -> const std::string* {
        const auto it = values.find(name);
        return it == values.end() ? nullptr : &it->second;
    };
    // Doubled braces give one literal brace: in "{{{lvToken}}}" the outer pairs become "{" and "}"
    // and the token between them becomes 3.
    const ExpandCase cases[] = {
        {"Level {lvToken}", "Level 3"},
        {"第{lvToken}关", "第3关"},
        {"{a}{b}{a}", "121"},
        {"shake {lv23.count} times", "shake 20 times"},
        {"[{empty}]", "[]"},
        {"{missing} stays", "{missing} stays"},
        {"{{lvToken}} is written so", "{lvToken} is written so"},
        {"{{{lvToken}}}", "{3}"},
        {"a } b { c", "a } b { c"},
        {"{ lvToken}", "{ lvToken}"},
        {"{}", "{}"},
        {"{lvToken", "{lvToken"},
        {"{nested}", "{lvToken}"},  // values are not expanded again
        {"", ""},
    };
    for (const ExpandCase& c : cases)
        EXPECT_EQ(platform::ExpandTokens(c.text, lookup), c.expected) << c.text;
}

TEST(TokenExpansionTest, ReportsEveryTokenUsedOnceWithOrWithoutAValue) {
    std::vector<std::string> used;
    const std::string text = platform::ExpandTokens(
        "{a} {missing} {a} {{b}}", [](std::string_view) { return nullptr; }, &used);
    EXPECT_EQ(text, "{a} {missing} {a} {b}");
    // The name a is listed once though used twice, missing is listed despite its null answer, and
    // b is left out because {{b}} is literal text.
    EXPECT_EQ(used, (std::vector<std::string>{"a", "missing"}));
}

}  // namespace
