#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/data/type_info.hpp"
#include "platform/data/value_type.hpp"
#include "platform/engine/type_id.hpp"

namespace platform {

template <class C>
class ComponentRegistration;
template <class S>
class StructRegistration;
template <class E>
class EnumRegistration;

// The types that data files may name: components with their fields and bindable methods,
// plain structs with their fields, enums with their enumerators' names.
//
// Register every type once at start-up, from a function that the program calls (for instance
// RegisterPlatformComponents, then each game folder's own), before any scene is
// loaded; never from static initialisers. Registering a type again updates it (fields and
// methods of the same name are replaced), so calling a registration function twice is
// harmless. Types may be registered in any order: bases, structs and enums named by fields
// are looked up when data is loaded. Giving one name to two C++ types, or two names to one,
// stops the program with a message. Names are C strings (literals, as below). Main thread only.
//
//   Registry::Component<GameManager>("GameManager")
//       .Field("errorCount", &GameManager::errorCount)
//       .Method("StartGame", &GameManager::StartGame);
//   Registry::Component<Button>("Button").Base<Selectable>().Field("onClick", &Button::onClick);
//   Registry::Struct<LevelPrefab>("LevelPrefab").Field("levelNumber", &LevelPrefab::levelNumber);
//   Registry::Enum<RewardAdType>("RewardAdType").Value("Currency", RewardAdType::Currency);
class Registry {
  public:
    template <class C>
    static ComponentRegistration<C> Component(const char* name) {
        static_assert(std::is_base_of_v<platform::Component, C>, "components derive Component");
        std::unique_ptr<platform::Component> (*create)() = nullptr;
        if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>)
            create = [] { return std::unique_ptr<platform::Component>(new C()); };
        return ComponentRegistration<C>(RegisterComponent(name, TypeId::Of<C>(), create));
    }
    template <class S>
    static StructRegistration<S> Struct(const char* name) {
        static_assert(std::is_class_v<S> && std::is_default_constructible_v<S> &&
                          std::is_copy_assignable_v<S>,
                      "structs set from data are default-constructible and copyable");
        static_assert(!std::is_base_of_v<platform::Component, S>, "use Registry::Component");
        return StructRegistration<S>(Register(name, TypeId::Of<S>(), TypeKind::Struct));
    }
    template <class E>
    static EnumRegistration<E> Enum(const char* name) {
        static_assert(std::is_enum_v<E>);
        return EnumRegistration<E>(Register(name, TypeId::Of<E>(), TypeKind::Enum));
    }

    // A registered type by data name or by C++ type; nullptr when there is none.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(TypeId type);
    template <class T>
    static const TypeInfo* Find() {
        return Find(TypeId::Of<T>());
    }

    // Registration mistakes that data would only meet later: a base, struct, enum or component
    // type named by a registration but never registered itself. One line each, naming the type
    // and field; empty when all is well. Worth checking once after start-up registration.
    static std::vector<std::string> Problems();

  private:
    template <class C>
    friend class ComponentRegistration;
    template <class S>
    friend class StructRegistration;
    template <class E>
    friend class EnumRegistration;

    // Out of line and taking plain values (constants at every call), so that each registered
    // member costs the web build one call, not code of its own.
    static TypeInfo& Register(const char* name, TypeId type, TypeKind kind);
    static TypeInfo& RegisterComponent(const char* name, TypeId type,
                                       std::unique_ptr<platform::Component> (*create)());
    static void SetBase(TypeInfo& info, TypeId base);
    static void AddField(TypeInfo& info, const char* name, const ValueType* type,
                         std::ptrdiff_t offset);
    static void AddMethod(TypeInfo& info, const char* name, ArgKind argument,
                          MethodInfo::AnyMethod method,
                          void (*call)(platform::Component&, MethodInfo::AnyMethod,
                                       const Argument&));
    static void AddEnumValue(TypeInfo& info, const char* name, long long value);
};

namespace detail {

// What a bindable method of parameters P takes from data.
template <class... P>
constexpr ArgKind MethodArgument() {
    static_assert(sizeof...(P) <= 1, "bindable methods take no argument or one");
    if constexpr (sizeof...(P) == 1) {
        constexpr ArgKind kind = (ArgKindOf<P>(), ...);
        static_assert(kind != ArgKind::None,
                      "a bindable method's argument is int, float, bool, std::string, "
                      "GameObject* or Ref<GameObject>");
        return kind;
    } else {
        return ArgKind::None;
    }
}

// Calls a method of parameters P (const when Const), stored as a MethodInfo::AnyMethod, with
// the argument data gave. One function per list of parameters, shared by every type.
template <bool Const, class... P>
void CallMethod(Component& target, MethodInfo::AnyMethod any, const Argument& argument) {
    std::conditional_t<Const, void (Component::*)(P...) const, void (Component::*)(P...)> method;
    static_assert(sizeof method == sizeof any.bytes);
    std::memcpy(&method, any.bytes, sizeof method);
    (void)argument;
    if constexpr (sizeof...(P) == 0)
        (target.*method)();
    else
        (target.*method)(FromArgument<std::remove_cvref_t<P>...>(argument));
}

// `method` as a MethodInfo::AnyMethod.
template <class Method>
MethodInfo::AnyMethod AsAnyMethod(Method method) {
    MethodInfo::AnyMethod any;
    static_assert(sizeof method == sizeof any.bytes, "a pointer to a method is two words");
    std::memcpy(any.bytes, &method, sizeof method);
    return any;
}

// The offset of a data member from the start of its class: what a pointer to a data member
// holds in the C++ ABI that every target of this game uses.
template <class T, class Owner>
std::ptrdiff_t MemberOffset(T Owner::*member) {
    static_assert(sizeof(member) == sizeof(std::ptrdiff_t),
                  "a pointer to a data member is an offset");
    std::ptrdiff_t offset = 0;
    std::memcpy(&offset, &member, sizeof offset);
    return offset;
}

}  // namespace detail

// Adds fields, bindable methods and a base to a registered component type C.
template <class C>
class ComponentRegistration {
  public:
    explicit ComponentRegistration(TypeInfo& info) : info_(&info) {}

    // A field that data sets (see ValueKind for the kinds); M is C or a base of C.
    template <class M, class T>
    ComponentRegistration& Field(const char* name, T M::*member) {
        static_assert(std::is_base_of_v<M, C>);
        // As a member of Component, the offset is counted from the Component* that data holds.
        T C::*const inType = member;
        Registry::AddField(*info_, name, &ValueTypeOf<T>(),
                           detail::MemberOffset(static_cast<T platform::Component::*>(inType)));
        return *this;
    }

    // A method that event bindings in data may call: void(), or void(one argument of int,
    // float, bool, std::string, GameObject* or Ref<GameObject>).
    template <class M, class... P>
    ComponentRegistration& Method(const char* name, void (M::*method)(P...)) {
        static_assert(std::is_base_of_v<M, C>);
        void (C::*const inType)(P...) = method;
        Registry::AddMethod(
            *info_, name, detail::MethodArgument<P...>(),
            detail::AsAnyMethod(static_cast<void (platform::Component::*)(P...)>(inType)),
            &detail::CallMethod<false, P...>);
        return *this;
    }
    template <class M, class... P>
    ComponentRegistration& Method(const char* name, void (M::*method)(P...) const) {
        static_assert(std::is_base_of_v<M, C>);
        void (C::*const inType)(P...) const = method;
        Registry::AddMethod(
            *info_, name, detail::MethodArgument<P...>(),
            detail::AsAnyMethod(static_cast<void (platform::Component::*)(P...) const>(inType)),
            &detail::CallMethod<true, P...>);
        return *this;
    }

    // Inherits the fields and methods registered for B, a registered base class of C. Data that
    // asks for a B (a Ref<B> field, a listener on a B) accepts a C.
    template <class B>
    ComponentRegistration& Base() {
        static_assert(std::is_base_of_v<B, C> && !std::is_same_v<B, C>);
        static_assert(std::is_base_of_v<platform::Component, B>);
        Registry::SetBase(*info_, TypeId::Of<B>());
        return *this;
    }

  private:
    TypeInfo* info_;
};

// Adds fields to a registered struct type S.
template <class S>
class StructRegistration {
  public:
    explicit StructRegistration(TypeInfo& info) : info_(&info) {}

    template <class T>
    StructRegistration& Field(const char* name, T S::*member) {
        Registry::AddField(*info_, name, &ValueTypeOf<T>(), detail::MemberOffset(member));
        return *this;
    }

  private:
    TypeInfo* info_;
};

// Adds enumerators, by the names data uses, to a registered enum type E.
template <class E>
class EnumRegistration {
  public:
    explicit EnumRegistration(TypeInfo& info) : info_(&info) {}

    EnumRegistration& Value(const char* name, E value) {
        Registry::AddEnumValue(*info_, name, static_cast<long long>(value));
        return *this;
    }

  private:
    TypeInfo* info_;
};

}  // namespace platform
