#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

namespace platform {

// A C++ type's identity, without the compiler's run-time type information: the address of a
// variable that exists once per type in the whole program. A constant expression, so tables
// that name types (the registry's field types) are plain data.
class TypeId {
  public:
    // No type; differs from every type's id.
    constexpr TypeId() = default;

    template <class T>
    static constexpr TypeId Of() {
        return TypeId(&Tag<std::remove_cv_t<T>>::tag);
    }

    constexpr bool operator==(const TypeId& other) const { return id_ == other.id_; }
    constexpr bool operator!=(const TypeId& other) const { return id_ != other.id_; }
    constexpr explicit operator bool() const { return id_ != nullptr; }
    std::size_t Hash() const { return std::hash<const void*>()(id_); }

  private:
    // Not const: a variable that is written to cannot share its address with another.
    template <class T>
    struct Tag {
        static inline char tag = 0;
    };

    constexpr explicit TypeId(const void* id) : id_(id) {}

    const void* id_ = nullptr;
};

}  // namespace platform
