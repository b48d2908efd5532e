/*
 * Checks that TypeName drops every enclosing namespace, named or unnamed; for a template only the
 * first six letters are compared, which leaves the argument list open.
 */
#include "core/type_name.hpp"

#include <gtest/gtest.h>

#include <vector>

class PlainManager {};
namespace outer::inner {
class NestedManager {};
}  // namespace outer::inner
namespace {
class HiddenManager {};
}  // namespace

TEST(TypeNameTest, GivesThePlainNameWithoutNamespaces) {
    EXPECT_EQ(TypeName<PlainManager>(), "PlainManager");
    EXPECT_EQ(TypeName<outer::inner::NestedManager>(), "NestedManager");
    EXPECT_EQ(TypeName<HiddenManager>(), "HiddenManager");
    EXPECT_EQ(TypeName<std::vector<outer::inner::NestedManager>>().substr(0, 6), "vector");
}
