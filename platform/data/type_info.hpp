#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/value_type.hpp"
#include "platform/engine/type_id.hpp"

namespace platform {

// One field that data can set.
struct FieldInfo {
    std::string name;
    const ValueType* type = nullptr;
    // Where the field lies, in bytes from `self`: the Component* for component types, the
    // struct itself for struct types.
    std::ptrdiff_t offset = 0;

    // The field inside an instance.
    void* address(void* self) const { return static_cast<char*>(self) + offset; }
};

enum class TypeKind { Component, Struct, Enum };

// A registered type: its data name, and what data can do with it.
class TypeInfo {
  public:
    TypeInfo(std::string name, TypeId type, TypeKind kind)
        : name_(std::move(name)), type_(type), kind_(kind) {}

    const std::string& name() const { return name_; }
    TypeId type() const { return type_; }
    TypeKind kind() const { return kind_; }

    // The registered base type (component types only), or nullptr.
    const TypeInfo* Base() const;
    // True when this type is `other` or derives from it through registered bases.
    bool IsA(const TypeInfo& other) const;
    // A new instance of a component type; nullptr for an abstract one.
    std::unique_ptr<Component> Create() const { return create_ ? create_() : nullptr; }
    bool CanCreate() const { return create_ != nullptr; }

    // Fields and methods of this type or, failing that, of its bases; nullptr when none.
    std::shared_ptr<const FieldInfo> FindField(std::string_view name) const;
    std::shared_ptr<const MethodInfo> FindMethod(std::string_view name) const;

    // This type's own fields (not its bases'), in registration order.
    const std::vector<std::shared_ptr<const FieldInfo>>& fields() const { return fields_; }
    // True when a base was named but is not registered.
    bool HasMissingBase() const { return base_ && !Base(); }

    // Enumerators in registration order (enum types only).
    const std::vector<std::pair<std::string, long long>>& enumValues() const { return enumValues_; }

  private:
    friend class Registry;

    std::string name_;
    TypeId type_;
    TypeKind kind_;
    TypeId base_;  // none: no base
    std::unique_ptr<Component> (*create_)() = nullptr;
    std::vector<std::shared_ptr<const FieldInfo>> fields_;
    std::vector<std::shared_ptr<const MethodInfo>> methods_;
    std::vector<std::pair<std::string, long long>> enumValues_;
};

}  // namespace platform
