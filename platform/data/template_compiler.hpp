#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data_template.hpp"
#include "platform/data/data_value.hpp"
#include "platform/data/template_store.hpp"

namespace platform {

// Turns one parsed data file into a DataTemplate: checks it against the registry, lays out
// nested templates inside it, and resolves every path to an index. Errors are logged as they
// are found, one line each. Used by TemplateStore.
class TemplateCompiler {
  public:
    TemplateCompiler(TemplateStore& store, DataTemplate& target) : store_(store), target_(target) {}

    // False when the file cannot be built at all (its error has been logged).
    bool Compile(const DataValue& document);

  private:
    struct PendingFields {
        int component;
        const DataValue* fields;
        std::string pointer;
    };
    class Place;
    class Reader;

    // One error line: the file, the place, then `message`'s parts joined.
    void Error(std::initializer_list<std::string_view> message) const;
    // "expected <expected>, got <what `got` is>" ("nothing" when it is nullptr).
    void Mismatch(std::string_view expected, const DataValue* got) const;

    bool CompileObject(const DataValue& entry, int parent, int depth);
    int AddObject(int parent);
    int InlineTemplate(const std::string& path, int parent);
    void ReadObjectSettings(const DataValue& entry, int object);
    void CollectComponents(const DataValue& list, int object);
    void CompileFields(const PendingFields& pending);

    CompiledValuePtr CompileValue(const ValueType& type, const DataValue& value);
    CompiledValuePtr CompileBuiltIn(const ValueType& type, const DataValue& value);
    CompiledValuePtr CompileEnum(const ValueType& type, const DataValue& value);
    CompiledValuePtr CompileList(const ValueType& type, const DataValue& value);
    CompiledValuePtr CompileStruct(const ValueType& type, const DataValue& value);
    CompiledValuePtr CompileObjectRef(const DataValue& value);
    CompiledValuePtr CompileComponentRef(const ValueType& type, const DataValue& value);
    CompiledValuePtr CompileTemplateRef(const DataValue& value);
    CompiledValuePtr CompileEvent(const ValueType& type, const DataValue& value);
    bool CompileListener(const ValueType& type, const DataValue& entry, CompiledListener& listener);
    bool CompileArgument(ArgKind kind, const DataValue& value, CompiledListener& listener);

    // The object at `path` (see README.md), or -1.
    int ResolvePath(std::string_view path) const;
    // The first component of `object` that is a `type` (any component when nullptr), or -1.
    int FindComponent(int object, const TypeInfo* type) const;

    TemplateStore& store_;
    DataTemplate& target_;
    std::string pointer_;                     // where in the file the compiler is
    std::vector<std::vector<int>> children_;  // per object
    std::vector<int> roots_;                  // the file's top-level objects
    std::vector<char> lostComponent_;         // per object: a component was left out
    std::vector<PendingFields> pending_;
    int currentObject_ = -1;  // the object whose fields are being compiled
};

}  // namespace platform
