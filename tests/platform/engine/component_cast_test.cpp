#include "platform/engine/component_cast.hpp"

#include <gtest/gtest.h>

#include "tests/support/world_fixture.hpp"

using platform::Component;
using platform::ComponentCast;

namespace {

// A mixin beside Component (reached by a cross-cast), a base and a type derived from it.
class Fading {
  public:
    virtual ~Fading() = default;
};
class Base : public Component {};
class Derived : public Base {};
class FadingBase : public Base, public Fading {};
class Plain : public Component {};

using ComponentCastTest = WorldFixture;

TEST_F(ComponentCastTest, AnswersAsDynamicCastDoesAlsoWhenAskedAgain) {
    platform::GameObject* object = world->CreateObject("object");
    Component* base = object->AddComponent<Base>();
    Component* derived = object->AddComponent<Derived>();
    Component* fading = object->AddComponent<FadingBase>();
    Component* plain = object->AddComponent<Plain>();
    // Twice each: the second answer comes from what the first one learnt.
    for (int round = 0; round < 2; ++round) {
        for (Component* c : {base, derived, fading, plain}) {
            EXPECT_EQ(ComponentCast<Base>(c), dynamic_cast<Base*>(c)) << round;
            EXPECT_EQ(ComponentCast<Derived>(c), dynamic_cast<Derived*>(c)) << round;
            EXPECT_EQ(ComponentCast<Fading>(c), dynamic_cast<Fading*>(c)) << round;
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

}  // namespace
