#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/data/type_info.hpp"
#include "platform/data/value_type.hpp"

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
        TypeInfo& info = Register(name, typeid(C), TypeKind::Component);
        if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>)
            info.create_ = [] { return std::unique_ptr<platform::Component>(new C()); };
        return ComponentRegistration<C>(info);
    }
    template <class S>
    static StructRegistration<S> Struct(const char* name) {
        static_assert(std::is_class_v<S> && std::is_default_constructible_v<S> &&
                          std::is_copy_assignable_v<S>,
                      "structs set from data are default-constructible and copyable");
        static_assert(!std::is_base_of_v<platform::Component, S>, "use Registry::Component");
        return StructRegistration<S>(Register(name, typeid(S), TypeKind::Struct));
    }
    template <class E>
    static EnumRegistration<E> Enum(const char* name) {
        static_assert(std::is_enum_v<E>);
        return EnumRegistration<E>(Register(name, typeid(E), TypeKind::Enum));
    }

    // A registered type by data name or by C++ type; nullptr when there is none.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    template <class T>
    static const TypeInfo* Find() {
        return Find(std::type_index(typeid(T)));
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

    // Out of line and taking plain values, so that each registered member costs the web build
    // a call, not a copy of the bookkeeping.
    static TypeInfo& Register(const char* name, std::type_index type, TypeKind kind);
    static void SetBase(TypeInfo& info, std::type_index base) { info.base_ = base; }
    static void AddField(TypeInfo& info, const char* name, const ValueType* type,
                         const PlainCall<void*(void* self)>& address);
    static void AddMethod(
        TypeInfo& info, const char* name, ArgKind argument,
        const PlainCall<void(platform::Component& target, const Argument& argument)>& invoke);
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

// Calls `method` of an Owner with the argument data gave.
template <class Owner, class Method, class... P>
PlainCall<void(Component&, const Argument&)> MethodInvoker(Method method) {
    return [method](Component& target, const Argument& argument) {
        Owner& owner = static_cast<Owner&>(target);
        (void)argument;
        if constexpr (sizeof...(P) == 0)
            (owner.*method)();
        else
            (owner.*method)(FromArgument<std::remove_cvref_t<P>...>(argument));
    };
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
        Registry::AddField(*info_, name, &ValueTypeOf<T>(), [member](void* self) -> void* {
            auto* component = static_cast<C*>(static_cast<platform::Component*>(self));
            return &(static_cast<M*>(component)->*member);
        });
        return *this;
    }

    // A method that event bindings in data may call: void(), or void(one argument of int,
    // float, bool, std::string, GameObject* or Ref<GameObject>).
    template <class M, class... P>
    ComponentRegistration& Method(const char* name, void (M::*method)(P...)) {
        static_assert(std::is_base_of_v<M, C>);
        Registry::AddMethod(*info_, name, detail::MethodArgument<P...>(),
                            detail::MethodInvoker<C, decltype(method), P...>(method));
        return *this;
    }
    template <class M, class... P>
    ComponentRegistration& Method(const char* name, void (M::*method)(P...) const) {
        static_assert(std::is_base_of_v<M, C>);
        Registry::AddMethod(*info_, name, detail::MethodArgument<P...>(),
                            detail::MethodInvoker<C, decltype(method), P...>(method));
        return *this;
    }

    // Inherits the fields and methods registered for B, a registered base class of C. Data that
    // asks for a B (a Ref<B> field, a listener on a B) accepts a C.
    template <class B>
    ComponentRegistration& Base() {
        static_assert(std::is_base_of_v<B, C> && !std::is_same_v<B, C>);
        static_assert(std::is_base_of_v<platform::Component, B>);
        Registry::SetBase(*info_, typeid(B));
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
        Registry::AddField(*info_, name, &ValueTypeOf<T>(), [member](void* self) -> void* {
            return &(static_cast<S*>(self)->*member);
        });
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
