#include "platform/data/registry.hpp"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <unordered_map>

namespace platform {
namespace {

struct Types {
    std::deque<TypeInfo> all;  // stable addresses: loaded templates point at these
    std::unordered_map<std::string, TypeInfo*> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
};

Types& AllTypes() {
    static Types types;
    return types;
}

[[noreturn]] void Misuse(const std::string& message) {
    std::fputs(("fatal: Registry: " + message + "\n").c_str(), stderr);
    std::abort();
}

// What is wrong with a field's type, or nothing.
std::string TypeProblem(const ValueType& type) {
    switch (type.kind) {
        case ValueKind::List:
            return TypeProblem(*type.element);
        case ValueKind::Struct:
        case ValueKind::Enum:
        case ValueKind::ComponentRef: {
            if (type.kind == ValueKind::ComponentRef &&
                type.type == std::type_index(typeid(Component)))
                return {};
            const TypeKind wanted = type.kind == ValueKind::Struct ? TypeKind::Struct
                                    : type.kind == ValueKind::Enum ? TypeKind::Enum
                                                                   : TypeKind::Component;
            const TypeInfo* found = Registry::Find(type.type);
            if (found && found->kind() == wanted) return {};
            const char* what = wanted == TypeKind::Struct ? "struct"
                               : wanted == TypeKind::Enum ? "enum"
                                                          : "component";
            return std::string("its ") + what + " type (" + type.type.name() +
                   ") is not registered";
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
            problems.push_back(info.name() + ": its base type (" + info.base_.name() +
                               ") is not registered");
        for (const auto& field : info.fields()) {
            const std::string problem = TypeProblem(*field->type);
            if (!problem.empty())
                problems.push_back(info.name() + "." + field->name + ": " + problem);
        }
    }
    return problems;
}

const TypeInfo* TypeInfo::Base() const {
    return base_ == std::type_index(typeid(void)) ? nullptr : Registry::Find(base_);
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Bounded, so that a base loop (a registration mistake) cannot hang a load.
    const TypeInfo* type = this;
    for (int depth = 0; type && depth < 64; ++depth, type = type->Base())
        if (type == &other) return true;
    return false;
}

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
    const auto& byName = AllTypes().byName;
    const auto it = byName.find(std::string(name));
    return it == byName.end() ? nullptr : it->second;
}

const TypeInfo* Registry::Find(std::type_index type) {
    const auto& byType = AllTypes().byType;
    const auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

TypeInfo& Registry::Register(const char* name, std::type_index type, TypeKind kind) {
    Types& types = AllTypes();
    if (!name || !*name) Misuse("a type needs a name");
    const auto byType = types.byType.find(type);
    if (byType != types.byType.end()) {
        if (byType->second->name() != name)
            Misuse("one type registered as '" + byType->second->name() + "' and as '" +
                   std::string(name) + "'");
        return *byType->second;
    }
    if (types.byName.count(std::string(name)))
        Misuse("two types registered as '" + std::string(name) + "'");
    TypeInfo& info = types.all.emplace_back(std::string(name), type, kind);
    types.byName.emplace(std::string(name), &info);
    types.byType.emplace(type, &info);
    return info;
}

void Registry::AddField(TypeInfo& info, const char* name, const ValueType* type,
                        const PlainCall<void*(void* self)>& address) {
    auto field = std::make_shared<FieldInfo>();
    field->name = std::string(name);
    field->type = type;
    field->address = address;
    for (auto& existing : info.fields_)
        if (existing->name == name) {
            existing = std::move(field);
            return;
        }
    info.fields_.push_back(std::move(field));
}

void Registry::AddMethod(
    TypeInfo& info, const char* name, ArgKind argument,
    const PlainCall<void(platform::Component& target, const Argument& argument)>& invoke) {
    auto method = std::make_shared<MethodInfo>();
    method->name = std::string(name);
    method->argument = argument;
    method->invoke = invoke;
    for (auto& existing : info.methods_)
        if (existing->name == name) {
            existing = std::move(method);
            return;
        }
    info.methods_.push_back(std::move(method));
}

void Registry::AddEnumValue(TypeInfo& info, const char* name, long long value) {
    for (auto& existing : info.enumValues_)
        if (existing.first == name) {
            existing.second = value;
            return;
        }
    info.enumValues_.emplace_back(std::string(name), value);
}

}  // namespace platform
