#include "platform/engine/function.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

using platform::Function;

namespace {

int Twice(int value) {
    return 2 * value;
}

// Every way std::function is empty, Function is empty too: callers test callbacks with
// `if (callback)` and `callback == nullptr` and skip the call.
TEST(FunctionTest, IsEmptyWhereStdFunctionIsEmpty) {
    int (*noFunction)(int) = nullptr;
    struct Case {
        const char* name;
        Function<void(int)> function;
    };
    const Case cases[] = {
        {"default", Function<void(int)>()},
        {"nullptr", nullptr},
        {"a null function pointer", noFunction},
        {"an empty std::function", std::function<void(int)>()},
        {"an empty Function of another signature", Function<int(int)>()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.function);
        EXPECT_TRUE(c.function == nullptr);
        Function<void(int)> copy = c.function;
        EXPECT_FALSE(copy);
    }
    EXPECT_TRUE(Function<int(int)>(&Twice));
    EXPECT_EQ(Function<int(int)>(&Twice)(21), 42);
    EXPECT_TRUE(Function<void(int)>(std::function<void(int)>([](int) {})));
}

// A copy holds a function object of its own; a move hands the one object over; the object
// is destroyed exactly once, when its last holder goes or is assigned over.
TEST(FunctionTest, CopiesOwnTheirFunctionObjectAndEachIsDestroyedOnce) {
    auto alive = std::make_shared<int>(0);
    std::weak_ptr<int> watch = alive;
    Function<int()> counter = [alive, count = 0]() mutable { return ++count; };
    alive.reset();
    EXPECT_EQ(counter(), 1);

    Function<int()> copy = counter;
    EXPECT_EQ(watch.use_count(), 2) << "the copy holds a function object of its own";
    EXPECT_EQ(copy(), 2) << "the copy starts from the original's state";
    EXPECT_EQ(counter(), 2) << "and the two go on apart";

    Function<int()> moved = std::move(counter);
    EXPECT_FALSE(counter);  // NOLINT: a moved-from Function is empty
    EXPECT_EQ(moved(), 3);
    EXPECT_EQ(watch.use_count(), 2);

    moved = nullptr;
    EXPECT_EQ(watch.use_count(), 1);
    copy = [] { return 0; };
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(copy(), 0);
}

// Arguments reach the function object as the signature passes them, results convert to
// the signature's, and a void signature drops the result.
TEST(FunctionTest, PassesArgumentsAndConvertsResultsAsTheSignatureSays) {
    Function<std::string(std::string&&, const std::string&)> join =
        [](std::string&& a, const std::string& b) { return std::move(a) + b; };
    EXPECT_EQ(join("ab", "cd"), "abcd");

    auto owned = std::make_unique<int>(7);
    Function<int(std::unique_ptr<int>)> take = [](std::unique_ptr<int> p) { return *p; };
    EXPECT_EQ(take(std::move(owned)), 7);

    Function<double(int)> widen = [](int v) { return v / 2; };
    EXPECT_EQ(widen(5), 2.0);

    int seen = 0;
    Function<void(int)> dropping = [&seen](int v) {
        seen = v;
        return v;
    };
    dropping(9);
    EXPECT_EQ(seen, 9);

    struct Counter {
        int value = 0;
        void Add(int by) { value += by; }
    };
    Counter counter;
    Function<void(Counter&, int)> add = &Counter::Add;
    add(counter, 4);
    EXPECT_EQ(counter.value, 4);
}

}  // namespace
