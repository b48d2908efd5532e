#include "platform/engine/component_cast.hpp"

#include <gtest/gtest.h>

#include "tests/support/world_fixture.hpp"

using platform::Component;
using platform::ComponentCast;

namespace {

// A mixin beside Component (reached by a cross-cast), a base and a type derived from it.
class Fading {
    PLATFORM_MIXIN(Fading)
    virtual ~Fading() = default;
};
class Base : public Component {
    PLATFORM_COMPONENT(Base, Component)
};
class Derived : public Base {
    PLATFORM_COMPONENT(Derived, Base)
};
class FadingBase : public Base, public Fading {
    PLATFORM_COMPONENT(FadingBase, Base, Fading)
};
class Plain : public Component {
    PLATFORM_COMPONENT(Plain, Component)
};
// A mixin built on another, and a plain interface that is never looked up, on a component two
// levels below its first base.
class Blinking : public Fading {
    PLATFORM_MIXIN(Blinking, Fading)
};
class Unlisted {
  public:
    virtual ~Unlisted() = default;
};
class Deep : public Derived, public Unlisted, public Blinking {
    PLATFORM_COMPONENT(Deep, Derived, Unlisted, Blinking)
};
// Derives a declared class but forgets to declare itself.
class Forgetful : public Base {};

// A forgetful class would answer casts as its base does: looking it up does not compile.
static_assert(!platform::detail::DeclaresItself<Forgetful>());
static_assert(platform::detail::DeclaresItself<Base>());
static_assert(platform::detail::DeclaresItself<Blinking>());
static_assert(!platform::detail::DeclaresItself<Unlisted>());

using ComponentCastTest = WorldFixture;

TEST_F(ComponentCastTest, AnswersAsDynamicCastDoesAlsoWhenAskedAgain) {
    platform::GameObject* object = world->CreateObject("object");
    Component* base = object->AddComponent<Base>();
    Component* derived = object->AddComponent<Derived>();
    Component* fading = object->AddComponent<FadingBase>();
    Component* plain = object->AddComponent<Plain>();
    Component* deep = object->AddComponent<Deep>();
    // Twice each: the second answer comes from what the first one learnt.
    for (int round = 0; round < 2; ++round) {
        for (Component* c : {base, derived, fading, plain, deep}) {
            EXPECT_EQ(ComponentCast<Base>(c), dynamic_cast<Base*>(c)) << round;
            EXPECT_EQ(ComponentCast<Derived>(c), dynamic_cast<Derived*>(c)) << round;
            EXPECT_EQ(ComponentCast<Fading>(c), dynamic_cast<Fading*>(c)) << round;
            EXPECT_EQ(ComponentCast<Blinking>(c), dynamic_cast<Blinking*>(c)) << round;
            const Component* constant = c;
            EXPECT_EQ(ComponentCast<const Fading>(constant), dynamic_cast<const Fading*>(constant))
                << round;
        }
    }
    // A cross-cast lands on the mixin inside the object, not on the component's address.
    EXPECT_NE(ComponentCast<Fading>(fading), nullptr);
    EXPECT_EQ(static_cast<void*>(ComponentCast<Fading>(fading)),
              static_cast<void*>(static_cast<Fading*>(static_cast<FadingBase*>(fading))));
    EXPECT_EQ(ComponentCast<Base>(static_cast<Component*>(nullptr)), nullptr);
    // GetComponent finds by the same rule: the first that converts.
    EXPECT_EQ(object->GetComponent<Derived>(), derived);
    EXPECT_EQ(object->GetComponent<Base>(), base);
    EXPECT_EQ(object->GetComponent<Fading>(), dynamic_cast<Fading*>(fading));
}

// The types' own ids, as a build without run-time type information answers: which casts
// succeed, and at which address.
TEST_F(ComponentCastTest, EachClassAnswersForItselfItsBasesAndItsMixins) {
    platform::GameObject* object = world->CreateObject("object");
    Component* const base = object->AddComponent<Base>();
    Component* const derived = object->AddComponent<Derived>();
    Component* const fading = object->AddComponent<FadingBase>();
    Component* const plain = object->AddComponent<Plain>();
    Component* const deep = object->AddComponent<Deep>();
    struct Case {
        Component* component;
        bool base, derived, fadingBase, plain, deep, fading, blinking;
    };
    const Case cases[] = {
        {base, true, false, false, false, false, false, false},
        {derived, true, true, false, false, false, false, false},
        {fading, true, false, true, false, false, true, false},
        {plain, false, false, false, true, false, false, false},
        {deep, true, true, false, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "component " << (&c - cases));
        EXPECT_EQ(ComponentCast<Component>(c.component), c.component);
        EXPECT_EQ(ComponentCast<Base>(c.component) != nullptr, c.base);
        EXPECT_EQ(ComponentCast<Derived>(c.component) != nullptr, c.derived);
        EXPECT_EQ(ComponentCast<FadingBase>(c.component) != nullptr, c.fadingBase);
        EXPECT_EQ(ComponentCast<Plain>(c.component) != nullptr, c.plain);
        EXPECT_EQ(ComponentCast<Deep>(c.component) != nullptr, c.deep);
        EXPECT_EQ(ComponentCast<Fading>(c.component) != nullptr, c.fading);
        EXPECT_EQ(
            ComponentCast<const Blinking>(static_cast<const Component*>(c.component)) != nullptr,
            c.blinking);
    }
    // Each answer is the subobject itself, as static_cast from the full type gives it.
    Deep* const full = static_cast<Deep*>(deep);
    EXPECT_EQ(ComponentCast<Deep>(deep), full);
    EXPECT_EQ(ComponentCast<Base>(deep), static_cast<Base*>(full));
    EXPECT_EQ(ComponentCast<Blinking>(deep), static_cast<Blinking*>(full));
    EXPECT_EQ(ComponentCast<Fading>(deep), static_cast<Fading*>(full));
    EXPECT_NE(static_cast<void*>(ComponentCast<Fading>(deep)), static_cast<void*>(deep));
    // Lookups by type take the first component that converts.
    EXPECT_EQ(object->GetComponent<Blinking>(), static_cast<Blinking*>(full));
    EXPECT_EQ(object->GetComponent<Fading>(), ComponentCast<Fading>(fading));
    EXPECT_EQ(object->GetComponentsInChildren<Derived>().size(), 2u);
}

}  // namespace
