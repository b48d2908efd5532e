/*
 * Keeps the program's one list of registered types and answers lookups in it. Register makes an
 * entry or returns the one already there, and the Add functions then fill it, replacing members of
 * the same name. A base is stored as an id and looked up at each use, so it may be registered
 * after the types derived from it.
 */
#include "platform/data/registry.hpp"

#include <cstdio>
#include <cstdlib>
#include <deque>

namespace platform {
namespace {

// A few hundred types, looked up while data loads: a search through a list costs less code
// than a hash table and is quick enough.
struct Types {
    std::deque<TypeInfo> all;  // stable addresses: loaded templates point at these
};

// Built on the first call, so the list exists before anything can use it.
Types& AllTypes() {
    static Types types;
    return types;
}

// For mistakes in the program's registration code, not in data, so it ends the program instead of
// returning an error.
[[noreturn]] void Misuse(const std::string& message) {
    std::fputs(("fatal: Registry: " + message + "\n").c_str(), stderr);
    std::abort();
}

// What is wrong with a field's type, or nothing.
std::string TypeProblem(const ValueType& type) {
    switch (type.kind) {
        case ValueKind::List:
            // A list is judged by its elements: a list of lists of an unregistered struct recurses
            // twice and reports the struct.
            return TypeProblem(*type.element);
        case ValueKind::Struct:
        case ValueKind::Enum:
        case ValueKind::ComponentRef: {
            // A reference to Component itself accepts any component, so Component needs no
            // registration of its own.
            if (type.kind == ValueKind::ComponentRef && type.type == TypeId::Of<Component>())
                return {};
            const TypeKind wanted = type.kind == ValueKind::Struct ? TypeKind::Struct
                                    : type.kind == ValueKind::Enum ? TypeKind::Enum
                                                                   : TypeKind::Component;
            const TypeInfo* found = Registry::Find(type.type);
            if (found && found->kind() == wanted) return {};
            const char* what = wanted == TypeKind::Struct ? "struct"
                               : wanted == TypeKind::Enum ? "enum"
                                                          : "component";
            return std::string("its ") + what + " type is not registered";
        }
        default:
            return {};
    }
}

}  // namespace

std::vector<std::string> Registry::Problems() {
    std::vector<std::string> problems;
    for (const TypeInfo& info : AllTypes().all) {
        if (info.HasMissingBase())
            problems.push_back(info.name() + ": its base type is not registered");
        // Looks at the type's own fields only; inherited ones are reported once, under the base
        // that registered them.
        for (const auto& field : info.fields()) {
            const std::string problem = TypeProblem(*field->type);
            if (!problem.empty())
                problems.push_back(info.name() + "." + field->name + ": " + problem);
        }
    }
    return problems;
}

const TypeInfo* TypeInfo::Base() const {
    return base_ ? Registry::Find(base_) : nullptr;
}

// Compares addresses, which is enough because each type has one entry in the list. A type counts
// as being itself.
bool TypeInfo::IsA(const TypeInfo& other) const {
    // Bounded, so that a base loop (a registration mistake) cannot hang a load.
    const TypeInfo* type = this;
    for (int depth = 0; type && depth < 64; ++depth, type = type->Base())
        if (type == &other) return true;
    return false;
}

// Searches the type before its bases, so a field of a derived type hides a base's field of the
// same name. The limit of 64 steps ends a base loop, as in IsA.
std::shared_ptr<const FieldInfo> TypeInfo::FindField(std::string_view name) const {
    const TypeInfo* type = this;
    for (int depth = 0; type && depth < 64; ++depth, type = type->Base())
        for (const auto& field : type->fields_)
            if (field->name == name) return field;
    return nullptr;
}

std::shared_ptr<const MethodInfo> TypeInfo::FindMethod(std::string_view name) const {
    const TypeInfo* type = this;
    for (int depth = 0; type && depth < 64; ++depth, type = type->Base())
        for (const auto& method : type->methods_)
            if (method->name == name) return method;
    return nullptr;
}

const TypeInfo* Registry::Find(std::string_view name) {
    for (const TypeInfo& info : AllTypes().all)
        if (info.name() == name) return &info;
    return nullptr;
}

const TypeInfo* Registry::Find(TypeId type) {
    for (const TypeInfo& info : AllTypes().all)
        if (info.type() == type) return &info;
    return nullptr;
}

// Registering the same name and type again returns the existing entry with its members kept. The
// kind is not compared, as the C++ type already decides it.
TypeInfo& Registry::Register(const char* name, TypeId type, TypeKind kind) {
    if (!name || !*name) Misuse("a type needs a name");
    if (const TypeInfo* known = Find(type)) {
        if (known->name() != name)
            Misuse("one type registered as '" + known->name() + "' and as '" + std::string(name) +
                   "'");
        // The entries themselves are not const, only Find's view of them, so the cast is well
        // defined.
        return const_cast<TypeInfo&>(*known);
    }
    // Reached only for a C++ type not yet in the list, so a name already taken must belong to
    // another type.
    if (Find(std::string_view(name))) Misuse("two types registered as '" + std::string(name) + "'");
    return AllTypes().all.emplace_back(std::string(name), type, kind);
}

TypeInfo& Registry::RegisterComponent(const char* name, TypeId type,
                                      std::unique_ptr<platform::Component> (*create)()) {
    TypeInfo& info = Register(name, type, TypeKind::Component);
    info.create_ = create;
    return info;
}

void Registry::SetBase(TypeInfo& info, TypeId base) {
    info.base_ = base;
}

// Replaces the whole FieldInfo instead of changing it, so whoever holds the pointer that FindField
// returned keeps the old one intact.
void Registry::AddField(TypeInfo& info, const char* name, const ValueType* type,
                        std::ptrdiff_t offset) {
    auto field = std::make_shared<FieldInfo>();
    field->name = std::string(name);
    field->type = type;
    field->offset = offset;
    for (auto& existing : info.fields_)
        if (existing->name == name) {
            existing = std::move(field);
            return;
        }
    info.fields_.push_back(std::move(field));
}

// `call` must be made for the same parameter list as `method`, because it copies the stored bytes
// back into a method pointer of that type.
void Registry::AddMethod(TypeInfo& info, const char* name, ArgKind argument,
                         MethodInfo::AnyMethod method,
                         void (*call)(platform::Component&, MethodInfo::AnyMethod,
                                      const Argument&)) {
    auto entry = std::make_shared<MethodInfo>();
    entry->name = std::string(name);
    entry->argument = argument;
    entry->method = method;
    entry->call = call;
    for (auto& existing : info.methods_)
        if (existing->name == name) {
            existing = std::move(entry);
            return;
        }
    info.methods_.push_back(std::move(entry));
}

// Only names are compared, so two names may share one value.
void Registry::AddEnumValue(TypeInfo& info, const char* name, long long value) {
    for (auto& existing : info.enumValues_)
        if (existing.first == name) {
            existing.second = value;
            return;
        }
    info.enumValues_.emplace_back(std::string(name), value);
}

}  // namespace platform
