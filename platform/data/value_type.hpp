#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/engine/color.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/template.hpp"
#include "platform/engine/type_id.hpp"
#include "platform/engine/vec2.hpp"
#include "platform/engine/vec3.hpp"

namespace platform {

struct MethodInfo;

// What a bindable method takes: nothing, or one value of one of these kinds.
enum class ArgKind { None, Int, Float, Bool, String, Object };

// A method argument as data supplies it; the alternative in use matches the method's ArgKind.
using Argument = std::variant<std::monostate, int, float, bool, std::string, Ref<GameObject>>;

// The kinds of field that data can set.
enum class ValueKind {
    Int,           // int
    Float,         // float
    Bool,          // bool
    String,        // std::string
    Vec2,          // Vec2
    Vec3,          // Vec3
    Color,         // Color
    Enum,          // an enum registered with Registry::Enum
    List,          // std::vector of any kind here
    Struct,        // a plain struct registered with Registry::Struct
    ObjectRef,     // Ref<GameObject>
    ComponentRef,  // Ref<T>, T a registered component type (or Component itself)
    TemplateRef,   // TemplateRef: an asset path, loaded once through the template cache
    Event,         // Event<...>: persistent listeners
};

// How the data layer reads and writes one C++ type, without knowing it: its kind plus a few
// functions that the templates below fill in. One constant per type (ValueTypeOf<T>), so a
// registered field costs the program a pointer to it, not code that builds it.
struct ValueType {
    ValueKind kind;
    // The C++ type; for ComponentRef the referenced component type.
    TypeId type;

    // Plain values (all but Event): a default-constructed value, its deleter, and copying one
    // over another, so that a value checked at load is only copied when an object is built.
    void* (*newValue)() = nullptr;
    void (*deleteValue)(void*) = nullptr;
    void (*copyAssign)(void* to, const void* from) = nullptr;

    // Enum: stores an enumerator given by its numeric value.
    void (*setEnum)(void* field, long long value) = nullptr;
    // List: the element type, resizing and element access.
    const ValueType* element = nullptr;
    void (*resize)(void* list, std::size_t size) = nullptr;
    void* (*at)(void* list, std::size_t index) = nullptr;
    // ComponentRef: stores a reference to `component`, which is known to be of the type.
    void (*setComponent)(void* field, Component* component) = nullptr;
    // Event: the argument count, the kind of a single argument (None when it cannot be handed
    // to a method), and appending a persistent listener that calls `method` on `target`, with
    // `fixed`, or with the event's own argument when `passEventArgument`.
    int eventArity = 0;
    ArgKind eventArgument = ArgKind::None;
    void (*addPersistent)(void* event, Component* target, std::shared_ptr<const MethodInfo> method,
                          Argument fixed, bool passEventArgument) = nullptr;
};

template <class T>
constexpr const ValueType& ValueTypeOf();

// A method invocation as the registry stores it. Defined here so that events can use it.
struct MethodInfo {
    // Any bindable method: the bytes of a pointer to a member function of Component; `call`
    // knows its real parameters and reads it back.
    struct AnyMethod {
        alignas(void*) unsigned char bytes[2 * sizeof(void*)] = {};
    };

    std::string name;
    ArgKind argument = ArgKind::None;
    AnyMethod method;
    void (*call)(Component& target, AnyMethod method, const Argument& argument) = nullptr;

    // Calls the method on `target` (a component of the type that registered it).
    void Invoke(Component& target, const Argument& argument) const {
        call(target, method, argument);
    }
};

namespace detail {

template <class T>
struct VectorTraits : std::false_type {};
template <class E, class A>
struct VectorTraits<std::vector<E, A>> : std::true_type {
    using Element = E;
};

template <class T>
struct RefTraits : std::false_type {};
template <class T>
struct RefTraits<Ref<T>> : std::true_type {
    using Target = T;
};

template <class T>
struct EventTraits : std::false_type {};
template <class... Args>
struct EventTraits<Event<Args...>> : std::true_type {
    static constexpr int arity = sizeof...(Args);
};

template <class T>
constexpr ArgKind ArgKindOf() {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, int>)
        return ArgKind::Int;
    else if constexpr (std::is_same_v<U, float>)
        return ArgKind::Float;
    else if constexpr (std::is_same_v<U, bool>)
        return ArgKind::Bool;
    else if constexpr (std::is_same_v<U, std::string>)
        return ArgKind::String;
    else if constexpr (std::is_same_v<U, GameObject*> || std::is_same_v<U, Ref<GameObject>>)
        return ArgKind::Object;
    else
        return ArgKind::None;
}

// The argument for a parameter of type P; a default when the data held another kind (which the
// load check rules out).
template <class P>
P FromArgument(const Argument& argument) {
    if constexpr (std::is_same_v<P, GameObject*>) {
        const auto* ref = std::get_if<Ref<GameObject>>(&argument);
        return ref ? ref->get() : nullptr;
    } else {
        const auto* value = std::get_if<P>(&argument);
        return value ? *value : P{};
    }
}

template <class A>
Argument ToArgument(const A& value) {
    if constexpr (std::is_same_v<A, GameObject*>)
        return Ref<GameObject>(value);
    else
        return value;
}

template <class... Args>
void AddPersistentCall(Event<Args...>& event, Component* target,
                       std::shared_ptr<const MethodInfo> method, Argument fixed,
                       bool passEventArgument) {
    event.AddPersistentListener(target, [method = std::move(method), fixed = std::move(fixed),
                                         passEventArgument](Object& object, const Args&... args) {
        auto& component = static_cast<Component&>(object);
        if constexpr (sizeof...(Args) == 1) {
            if constexpr (((ArgKindOf<Args>() != ArgKind::None) && ...)) {
                if (passEventArgument) {
                    method->Invoke(component, ToArgument(args...));
                    return;
                }
            }
        }
        (void)passEventArgument;
        method->Invoke(component, fixed);
    });
}

template <class T>
void AddPersistentTo(void* field, Component* target, std::shared_ptr<const MethodInfo> method,
                     Argument fixed, bool passEventArgument) {
    auto& event = *static_cast<T*>(field);
    AddPersistentCall(event, target, std::move(method), std::move(fixed), passEventArgument);
}

template <class... Args>
constexpr ArgKind SingleArgKind(const Event<Args...>*) {
    if constexpr (sizeof...(Args) == 1)
        return (ArgKindOf<Args>(), ...);
    else
        return ArgKind::None;
}

template <class T>
constexpr ValueKind KindOf() {
    if constexpr (std::is_same_v<T, int>)
        return ValueKind::Int;
    else if constexpr (std::is_same_v<T, float>)
        return ValueKind::Float;
    else if constexpr (std::is_same_v<T, bool>)
        return ValueKind::Bool;
    else if constexpr (std::is_same_v<T, std::string>)
        return ValueKind::String;
    else if constexpr (std::is_same_v<T, Vec2>)
        return ValueKind::Vec2;
    else if constexpr (std::is_same_v<T, Vec3>)
        return ValueKind::Vec3;
    else if constexpr (std::is_same_v<T, Color>)
        return ValueKind::Color;
    else if constexpr (std::is_enum_v<T>)
        return ValueKind::Enum;
    else if constexpr (VectorTraits<T>::value)
        return ValueKind::List;
    else if constexpr (std::is_same_v<T, Ref<GameObject>>)
        return ValueKind::ObjectRef;
    else if constexpr (RefTraits<T>::value)
        return ValueKind::ComponentRef;
    else if constexpr (std::is_same_v<T, TemplateRef>)
        return ValueKind::TemplateRef;
    else if constexpr (EventTraits<T>::value)
        return ValueKind::Event;
    else {
        static_assert(std::is_class_v<T> && std::is_default_constructible_v<T> &&
                          std::is_copy_assignable_v<T>,
                      "fields set from data are int, float, bool, std::string, Vec2, Vec3, "
                      "Color, enums, std::vector, registered structs, Ref, TemplateRef or Event");
        return ValueKind::Struct;
    }
}

template <class T>
constexpr ValueType MakeValueType() {
    ValueType type{KindOf<T>(), TypeId::Of<T>()};
    if constexpr (!EventTraits<T>::value) {
        type.newValue = []() -> void* { return new T(); };
        type.deleteValue = [](void* value) { delete static_cast<T*>(value); };
        type.copyAssign = [](void* to, const void* from) {
            *static_cast<T*>(to) = *static_cast<const T*>(from);
        };
    }
    if constexpr (std::is_enum_v<T>) {
        type.setEnum = [](void* field, long long value) {
            *static_cast<T*>(field) = static_cast<T>(value);
        };
    } else if constexpr (VectorTraits<T>::value) {
        using E = typename VectorTraits<T>::Element;
        static_assert(!std::is_same_v<E, bool>,
                      "use std::vector<int>: std::vector<bool> has no "
                      "addressable elements");
        type.element = &ValueTypeOf<E>();
        type.resize = [](void* list, std::size_t size) { static_cast<T*>(list)->resize(size); };
        type.at = [](void* list, std::size_t index) -> void* {
            return &(*static_cast<T*>(list))[index];
        };
    } else if constexpr (RefTraits<T>::value && !std::is_same_v<T, Ref<GameObject>>) {
        using Target = typename RefTraits<T>::Target;
        static_assert(std::is_base_of_v<Component, Target>,
                      "Ref fields point at GameObject or at a component type");
        type.type = TypeId::Of<Target>();
        type.setComponent = [](void* field, Component* component) {
            *static_cast<T*>(field) = Ref<Target>(static_cast<Target*>(component));
        };
    } else if constexpr (EventTraits<T>::value) {
        type.eventArity = EventTraits<T>::arity;
        type.eventArgument = SingleArgKind(static_cast<const T*>(nullptr));
        type.addPersistent = &AddPersistentTo<T>;
    }
    return type;
}

template <class T>
inline constexpr ValueType kValueType = MakeValueType<T>();

}  // namespace detail

// The one description of T.
template <class T>
constexpr const ValueType& ValueTypeOf() {
    return detail::kValueType<T>;
}

}  // namespace platform
