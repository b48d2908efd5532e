/*
 * Exercises the process-wide type registry through its static calls and reads the outcome back
 * through Find and Problems. A type may name others before they are registered, and the gap is
 * reported until it is filled; repeating a registration keeps the TypeInfo already handed out;
 * contradictory names end the process. No test unregisters anything, so what one registers stays
 * for the next in the same process. That is why the late and the fatal types are each kept to a
 * single test.
 */
#include "platform/data/registry.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/data/test_components.hpp"
#include "tests/support/death_test.hpp"

namespace data_test {
namespace {

// RegisterTestComponents leaves these types out. The first test needs them unknown when it starts,
// which it could not count on with types that other tests register in the same process.
struct LateStruct {
    int value = 0;
};
enum class LateEnum { One };
class LateBase : public Component {
    PLATFORM_COMPONENT(LateBase, Component)
};
class LateComponent : public LateBase {
    PLATFORM_COMPONENT(LateComponent, LateBase)
  public:
    LateStruct late;
    std::vector<LateEnum> enums;
    Ref<LateBase> other;
};

// With start position 0, rfind can match at the front alone, so this is a starts-with test: "Test"
// also collects the lines about TestLateComponent, and "TestLateComponent" takes the type's own
// line and those of its fields.
std::vector<std::string> ProblemsOf(const std::string& typeName) {
    std::vector<std::string> mine;
    for (const std::string& line : Registry::Problems())
        if (line.rfind(typeName, 0) == 0) mine.push_back(line);
    return mine;
}

TEST(RegistryTest, TypesMayBeRegisteredInAnyOrderAndProblemsNameWhatIsStillMissing) {
    Registry::Component<LateComponent>("TestLateComponent")
        .Base<LateBase>()
        .Field("late", &LateComponent::late)
        .Field("enums", &LateComponent::enums)
        .Field("other", &LateComponent::other);
    EXPECT_EQ(ProblemsOf("TestLateComponent"),
              (std::vector<std::string>{
                  "TestLateComponent: its base type is not registered",
                  "TestLateComponent.late: its struct type is not registered",
                  "TestLateComponent.enums: its enum type is not registered",
                  "TestLateComponent.other: its component type is not registered"}));

    // Three registrations clear four problems, since TestLateBase answers both for the base and
    // for the Ref in "other". The component itself is not registered again.
    Registry::Component<LateBase>("TestLateBase");
    Registry::Struct<LateStruct>("TestLateStruct").Field("value", &LateStruct::value);
    Registry::Enum<LateEnum>("TestLateEnum").Value("One", LateEnum::One);
    EXPECT_EQ(ProblemsOf("TestLateComponent"), std::vector<std::string>{});
    const TypeInfo* late = Registry::Find("TestLateComponent");
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(Registry::Find<LateComponent>(), late);
    EXPECT_TRUE(late->IsA(*Registry::Find<LateBase>()));
    EXPECT_FALSE(Registry::Find<LateBase>()->IsA(*late));
}

TEST(RegistryTest, RegisteringAgainUpdatesInPlace) {
    RegisterTestComponents();
    const TypeInfo* manager = Registry::Find("TestManager");
    // Held across the second registration, so the later check of its name reads through the old
    // handle and not a fresh lookup.
    const auto field = manager->FindField("speed");
    RegisterTestComponents();
    EXPECT_EQ(Registry::Find("TestManager"), manager);
    EXPECT_EQ(manager->fields().size(), 18u);  // not doubled
    EXPECT_NE(manager->FindField("speed"), nullptr);
    EXPECT_EQ(field->name, "speed");  // what loaded templates hold stays valid
    EXPECT_EQ(ProblemsOf("Test"), std::vector<std::string>{});
    // Inherited through a registered base.
    EXPECT_NE(Registry::Find("TestButton")->FindField("title"), nullptr);
    EXPECT_NE(Registry::Find("TestButton")->FindMethod("Show"), nullptr);
    EXPECT_EQ(Registry::Find("TestPanel")->FindField("onClick"), nullptr);
}

class FatalA : public Component {
    PLATFORM_COMPONENT(FatalA, Component)
};
class FatalB : public Component {
    PLATFORM_COMPONENT(FatalB, Component)
};

// Registration runs once at start-up from the program's own code, so a misuse is a
// programming error: it stops the program with a line naming it.
TEST(RegistryDeathTest, MisuseStopsTheProgramWithALineNamingIt) {
    UseThreadsafeDeathTests();
    struct Case {
        const char* name;
        void (*misuse)();
        const char* message;
    };
    const Case cases[] = {
        {"no name", [] { Registry::Component<FatalA>(""); },
         "fatal: Registry: a type needs a name"},
        {"one type, two names",
         [] {
             Registry::Component<FatalA>("TestFatalA");
             Registry::Component<FatalA>("TestFatalOther");
         },
         "fatal: Registry: one type registered as 'TestFatalA' and as 'TestFatalOther'"},
        {"two types, one name",
         [] {
             Registry::Component<FatalA>("TestFatalA");
             Registry::Component<FatalB>("TestFatalA");
         },
         "fatal: Registry: two types registered as 'TestFatalA'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The misuse runs in a child process whose error output must match the message, read as a
        // regular expression. The parent's registry is untouched, hence the empty lookups after
        // the loop.
        EXPECT_DEATH(c.misuse(), c.message);
    }
    // None of it happened in this process.
    EXPECT_EQ(Registry::Find<FatalA>(), nullptr);
    EXPECT_EQ(Registry::Find("TestFatalA"), nullptr);
}

}  // namespace
}  // namespace data_test
