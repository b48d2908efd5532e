#include "platform/data/template_compiler.hpp"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>

#include "platform/data/registry.hpp"
#include "platform/engine/function.hpp"
#include "platform/engine/log.hpp"

namespace platform {

namespace {

constexpr int MaxObjectDepth = 64;

// A string of the data, quoted, cut short (at a character boundary) when long.
std::string Quote(const std::string& text) {
    constexpr std::size_t limit = 40;
    if (text.size() <= limit) return "'" + text + "'";
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return "'" + text.substr(0, end) + "...'";
}

// A key as a segment of a JSON pointer.
std::string Escape(std::string_view key) {
    std::string segment;
    for (char c : key) {
        if (c == '~')
            segment += "~0";
        else if (c == '/')
            segment += "~1";
        else
            segment += c;
    }
    return segment;
}

const char* ArgKindText(ArgKind kind) {
    switch (kind) {
        case ArgKind::Int:
            return "an int";
        case ArgKind::Float:
            return "a float";
        case ArgKind::Bool:
            return "a bool";
        case ArgKind::String:
            return "a string";
        case ArgKind::Object:
            return "an object";
        case ArgKind::None:
            break;
    }
    return "no";
}

template <class T>
CompiledValuePtr Store(T value) {
    return std::make_shared<StoredValue>(ValueTypeOf<T>(),
                                         std::shared_ptr<void>(std::make_shared<T>(value)));
}

const DataValue* Member(const DataValue& object, const char* key) {
    return object.Find(key);
}

bool IsComponentType(const TypeInfo* type) {
    return type && type->kind() == TypeKind::Component;
}

}  // namespace

// Enters one level of the file for error lines ("/objects/2"), and leaves it when destroyed.
class TemplateCompiler::Place {
  public:
    Place(std::string& pointer, std::string_view key) : pointer_(pointer), size_(pointer.size()) {
        pointer_ += '/';
        pointer_ += Escape(key);
    }
    Place(std::string& pointer, std::size_t index) : pointer_(pointer), size_(pointer.size()) {
        pointer_ += '/';
        pointer_ += std::to_string(index);
    }
    ~Place() { pointer_.resize(size_); }
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;

  private:
    std::string& pointer_;
    std::size_t size_;
};

void TemplateCompiler::Error(std::string_view message) const {
    std::string line = target_.name();
    line += ": ";
    if (!pointer_.empty()) {
        line += pointer_;
        line += ": ";
    }
    line += message;
    LogError(line);
}

// --- Values of the built-in kinds. Each returns nullopt after logging when the value is bad.

namespace {

class Reader {
  public:
    explicit Reader(platform::Function<void(std::string_view)> error) : error_(std::move(error)) {}

    std::optional<int> Int(const DataValue& value) const {
        if (value.IsInt()) {
            const std::int64_t i = value.AsInt();
            if (i < INT_MIN || i > INT_MAX) return RangeError(value);
            return static_cast<int>(i);
        }
        if (!value.IsNumber()) return Fail("an integer", value);
        const double number = value.AsDouble();
        if (std::floor(number) != number) return Fail("an integer", value);
        if (number < INT_MIN || number > INT_MAX) return RangeError(value);
        return static_cast<int>(number);
    }

    std::optional<float> Float(const DataValue& value, const char* expected = "a number") const {
        if (!value.IsNumber()) return Fail(expected, value);
        const double number = value.AsDouble();
        if (!std::isfinite(number) || std::fabs(number) > FLT_MAX) {
            error_("expected a number that fits a float, got " + DescribeValue(value));
            return std::nullopt;
        }
        return static_cast<float>(number);
    }

    std::optional<bool> Bool(const DataValue& value) const {
        if (!value.IsBool()) return Fail("true or false", value);
        return value.AsBool();
    }

    std::optional<std::string> String(const DataValue& value,
                                      const char* expected = "a string") const {
        if (!value.IsString()) return Fail(expected, value);
        return value.AsString();
    }

    // [x, y] or, with `allowZ`, [x, y, z]; a lone number when `uniform` (all axes).
    std::optional<Vec3> Vector(const DataValue& value, bool allowZ, float defaultZ,
                               bool uniform) const {
        const char* expected = uniform  ? "[x, y], [x, y, z] or a number"
                               : allowZ ? "[x, y] or [x, y, z]"
                                        : "[x, y]";
        if (uniform && value.IsNumber()) {
            const auto s = Float(value, expected);
            if (!s) return std::nullopt;
            return Vec3{*s, *s, *s};
        }
        if (!value.IsList() || value.size() < 2 || value.size() > (allowZ ? 3u : 2u))
            return Fail(expected, value);
        float axes[3] = {0, 0, defaultZ};
        for (std::size_t i = 0; i < value.size(); ++i) {
            const DataValue& axis = value[i];
            if (!axis.IsNumber()) return Fail(expected, value);
            const auto number = Float(axis, expected);
            if (!number) return std::nullopt;
            axes[i] = *number;
        }
        return Vec3{axes[0], axes[1], axes[2]};
    }

    // "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a], channels 0..1.
    std::optional<platform::Color> Color(const DataValue& value) const {
        constexpr const char* expected = "a colour ('#rrggbb', '#rrggbbaa' or [r, g, b, a])";
        if (value.IsString()) {
            const std::string& text = value.AsString();
            if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
                return Fail(expected, value);
            float channels[4] = {1, 1, 1, 1};
            for (std::size_t i = 1; i < text.size(); i += 2) {
                int byte = 0;
                for (std::size_t j = i; j < i + 2; ++j) {
                    const char c = text[j];
                    const int digit = c >= '0' && c <= '9'   ? c - '0'
                                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                             : -1;
                    if (digit < 0) return Fail(expected, value);
                    byte = byte * 16 + digit;
                }
                channels[i / 2] = byte / 255.0f;
            }
            return platform::Color{channels[0], channels[1], channels[2], channels[3]};
        }
        if (!value.IsList() || value.size() < 3 || value.size() > 4) return Fail(expected, value);
        float channels[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].IsNumber()) return Fail(expected, value);
            const auto channel = Float(value[i], expected);
            if (!channel) return std::nullopt;
            channels[i] = *channel;
        }
        return platform::Color{channels[0], channels[1], channels[2], channels[3]};
    }

  private:
    struct Failure {
        template <class T>
        operator std::optional<T>() const {
            return std::nullopt;
        }
    };
    Failure Fail(const char* expected, const DataValue& value) const {
        error_(std::string("expected ") + expected + ", got " + DescribeValue(value));
        return {};
    }
    Failure RangeError(const DataValue& value) const {
        error_("expected an integer from -2147483648 to 2147483647, got " + DescribeValue(value));
        return {};
    }

    platform::Function<void(std::string_view)> error_;
};

}  // namespace

// --- The file and its objects.

bool TemplateCompiler::Compile(const DataValue& document) {
    if (!document.IsObject()) {
        Error("expected an object with a list \"objects\", got " + DescribeValue(document));
        return false;
    }
    for (const auto& [key, value] : document.members()) {
        (void)value;
        if (key != "objects") {
            Place place(pointer_, key);
            Error("unknown key");
        }
    }
    const DataValue* objects = Member(document, "objects");
    {
        Place place(pointer_, "objects");
        if (!objects) {
            Error("expected a list of objects, got nothing");
            return false;
        }
        if (!objects->IsList()) {
            Error("expected a list of objects, got " + DescribeValue(*objects));
            return false;
        }
        for (std::size_t i = 0; i < objects->size(); ++i) {
            Place item(pointer_, i);
            if (!CompileObject((*objects)[i], -1, 0)) return false;
        }
    }
    // Every object exists now: fields may refer to any of them.
    for (const PendingFields& pending : pending_) CompileFields(pending);
    return true;
}

int TemplateCompiler::AddObject(int parent) {
    const int index = static_cast<int>(target_.objects_.size());
    DataTemplate::ObjectData& object = target_.objects_.emplace_back();
    object.parent = parent;
    object.name = "GameObject";
    children_.emplace_back();
    lostComponent_.push_back(false);
    if (parent >= 0)
        children_[parent].push_back(index);
    else
        roots_.push_back(index);
    return index;
}

bool TemplateCompiler::CompileObject(const DataValue& entry, int parent, int depth) {
    if (!entry.IsObject()) {
        Error("expected an object, got " + DescribeValue(entry));
        return false;
    }
    if (depth >= MaxObjectDepth) {
        Error("objects nested too deep (more than 64 levels)");
        return false;
    }
    int object = -1;
    if (const DataValue* path = Member(entry, "template")) {
        Place place(pointer_, "template");
        if (!path->IsString()) {
            Error("expected an asset path, got " + DescribeValue(*path));
            return false;
        }
        object = InlineTemplate(path->AsString(), parent);
        if (object < 0) return false;
    } else {
        object = AddObject(parent);
    }
    ReadObjectSettings(entry, object);
    if (const DataValue* components = Member(entry, "components")) {
        Place place(pointer_, "components");
        CollectComponents(*components, object);
    }
    if (const DataValue* children = Member(entry, "children")) {
        Place place(pointer_, "children");
        if (!children->IsList()) {
            Error("expected a list of objects, got " + DescribeValue(*children));
            return false;
        }
        for (std::size_t i = 0; i < children->size(); ++i) {
            Place item(pointer_, i);
            if (!CompileObject((*children)[i], object, depth + 1)) return false;
        }
    }
    return true;
}

int TemplateCompiler::InlineTemplate(const std::string& path, int parent) {
    const TemplateStore::Result result = store_.Get(path, true);
    switch (result.status) {
        case TemplateStore::Status::Loaded:
            break;
        case TemplateStore::Status::Missing:
            Error("template " + Quote(path) + ": file not found");
            return -1;
        case TemplateStore::Status::Cycle:
            Error("template cycle: " + result.chain);
            return -1;
        case TemplateStore::Status::TooDeep:
            Error("templates nested too deep (more than " +
                  std::to_string(TemplateStore::MaxChain) + " files)");
            return -1;
        case TemplateStore::Status::Loading:  // not given for nested templates
        case TemplateStore::Status::Failed:
            return -1;  // its own lines say why
    }
    const DataTemplate& inner = *result.loaded;
    if (inner.RootCount() != 1) {
        Error("template " + Quote(path) + " must have one root object, it has " +
              std::to_string(inner.RootCount()));
        return -1;
    }
    // Laid out in place: its objects and components follow ours, its indexes shifted.
    const int objectOffset = static_cast<int>(target_.objects_.size());
    const int componentOffset = static_cast<int>(target_.components_.size());
    for (const DataTemplate::ObjectData& data : inner.objects_) {
        const int index = AddObject(data.parent < 0 ? parent : data.parent + objectOffset);
        const int newParent = target_.objects_[index].parent;
        target_.objects_[index] = data;
        target_.objects_[index].parent = newParent;
    }
    for (const DataTemplate::ComponentData& data : inner.components_) {
        DataTemplate::ComponentData& copy = target_.components_.emplace_back(data);
        copy.object += objectOffset;
        copy.offsets.object += objectOffset;
        copy.offsets.component += componentOffset;
    }
    return objectOffset;  // the one root comes first
}

void TemplateCompiler::ReadObjectSettings(const DataValue& entry, int object) {
    static constexpr std::string_view known[] = {"template", "name",       "tag",
                                                 "active",   "position",   "scale",
                                                 "rotation", "components", "children"};
    const Reader read([this](std::string_view message) { Error(message); });
    for (const auto& [key, value] : entry.members()) {
        Place place(pointer_, key);
        DataTemplate::ObjectData& data = target_.objects_[object];
        if (key == "name") {
            if (auto name = read.String(value)) data.name = std::move(*name);
        } else if (key == "tag") {
            if (auto tag = read.String(value)) data.tag = std::move(*tag);
        } else if (key == "active") {
            if (auto active = read.Bool(value)) data.active = *active;
        } else if (key == "position") {
            if (auto position = read.Vector(value, true, 0, false)) data.position = *position;
        } else if (key == "scale") {
            if (auto scale = read.Vector(value, true, 1, true)) data.scale = *scale;
        } else if (key == "rotation") {
            if (auto rotation = read.Float(value)) data.rotation = *rotation;
        } else if (std::find(std::begin(known), std::end(known), key) == std::end(known)) {
            Error("unknown key");
        }
    }
}

void TemplateCompiler::CollectComponents(const DataValue& list, int object) {
    if (!list.IsList()) {
        Error("expected a list of components, got " + DescribeValue(list));
        lostComponent_[object] = true;
        return;
    }
    const Reader read([this](std::string_view message) { Error(message); });
    for (std::size_t i = 0; i < list.size(); ++i) {
        Place place(pointer_, i);
        const DataValue& entry = list[i];
        if (!entry.IsObject()) {
            Error("expected an object, got " + DescribeValue(entry));
            lostComponent_[object] = true;
            continue;
        }
        const DataValue* typeName = Member(entry, "type");
        if (!typeName || !typeName->IsString()) {
            Place at(pointer_, "type");
            Error(std::string("expected a component type name, got ") +
                  (typeName ? DescribeValue(*typeName) : "nothing"));
            lostComponent_[object] = true;
            continue;
        }
        const std::string& name = typeName->AsString();
        const TypeInfo* type = Registry::Find(name);
        if (!IsComponentType(type)) {
            Error("unknown component type " + Quote(name));
            lostComponent_[object] = true;
            continue;
        }
        if (!type->CanCreate()) {
            Error("component type " + Quote(name) + " is abstract");
            lostComponent_[object] = true;
            continue;
        }
        bool enabled = true;
        const DataValue* fields = nullptr;
        for (const auto& [key, value] : entry.members()) {
            Place at(pointer_, key);
            if (key == "enabled") {
                if (auto on = read.Bool(value)) enabled = *on;
            } else if (key == "fields") {
                if (value.IsObject())
                    fields = &value;
                else
                    Error("expected an object, got " + DescribeValue(value));
            } else if (key != "type") {
                Error("unknown key");
            }
        }
        const int index = static_cast<int>(target_.components_.size());
        DataTemplate::ComponentData& component = target_.components_.emplace_back();
        component.object = object;
        component.type = type;
        component.enabled = enabled;
        if (fields) pending_.push_back({index, fields, pointer_ + "/fields"});
    }
}

void TemplateCompiler::CompileFields(const PendingFields& pending) {
    pointer_ = pending.pointer;
    const TypeInfo& type = *target_.components_[pending.component].type;
    currentObject_ = target_.components_[pending.component].object;
    for (const auto& [key, value] : pending.fields->members()) {
        Place place(pointer_, key);
        const auto field = type.FindField(key);
        if (!field) {
            Error(type.name() + " has no field " + Quote(key));
            continue;
        }
        if (CompiledValuePtr compiled = CompileValue(*field->type, value))
            target_.components_[pending.component].fields.emplace_back(field, std::move(compiled));
    }
}

// --- Field values.

CompiledValuePtr TemplateCompiler::CompileValue(const ValueType& type, const DataValue& value) {
    const Reader read([this](std::string_view message) { Error(message); });
    switch (type.kind) {
        case ValueKind::Int:
            if (auto v = read.Int(value)) return Store(*v);
            return nullptr;
        case ValueKind::Float:
            if (auto v = read.Float(value)) return Store(*v);
            return nullptr;
        case ValueKind::Bool:
            if (auto v = read.Bool(value)) return Store(*v);
            return nullptr;
        case ValueKind::String:
            if (auto v = read.String(value)) return Store(std::move(*v));
            return nullptr;
        case ValueKind::Vec2:
            if (auto v = read.Vector(value, false, 0, false)) return Store(v->xy());
            return nullptr;
        case ValueKind::Vec3:
            if (auto v = read.Vector(value, true, 0, false)) return Store(*v);
            return nullptr;
        case ValueKind::Color:
            if (auto v = read.Color(value)) return Store(*v);
            return nullptr;
        case ValueKind::Enum:
            return CompileEnum(type, value);
        case ValueKind::List:
            return CompileList(type, value);
        case ValueKind::Struct:
            return CompileStruct(type, value);
        case ValueKind::ObjectRef:
            return CompileObjectRef(value);
        case ValueKind::ComponentRef:
            return CompileComponentRef(type, value);
        case ValueKind::TemplateRef:
            return CompileTemplateRef(value);
        case ValueKind::Event:
            return CompileEvent(type, value);
    }
    return nullptr;
}

CompiledValuePtr TemplateCompiler::CompileEnum(const ValueType& type, const DataValue& value) {
    const TypeInfo* info = Registry::Find(type.type);
    if (!info || info->kind() != TypeKind::Enum) {
        Error("the field's enum type is not registered");
        return nullptr;
    }
    std::string names;
    for (const auto& [name, number] : info->enumValues()) {
        if (value.IsString() && value.AsString() == name) {
            std::shared_ptr<void> stored(type.newValue(), type.deleteValue);
            type.setEnum(stored.get(), number);
            return std::make_shared<StoredValue>(type, std::move(stored));
        }
        names += names.empty() ? name : ", " + name;
    }
    Error("expected one of " + names + ", got " +
          (value.IsString() ? Quote(value.AsString()) : DescribeValue(value)));
    return nullptr;
}

CompiledValuePtr TemplateCompiler::CompileList(const ValueType& type, const DataValue& value) {
    if (!value.IsList()) {
        Error("expected a list, got " + DescribeValue(value));
        return nullptr;
    }
    std::vector<CompiledValuePtr> elements;
    elements.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        Place place(pointer_, i);
        elements.push_back(CompileValue(*type.element, value[i]));
    }
    const ListValue list(type, std::move(elements));
    if (list.IsPlain()) return Flatten(type, list);
    return std::make_shared<ListValue>(list);
}

CompiledValuePtr TemplateCompiler::CompileStruct(const ValueType& type, const DataValue& value) {
    const TypeInfo* info = Registry::Find(type.type);
    if (!info || info->kind() != TypeKind::Struct) {
        Error("the field's struct type is not registered");
        return nullptr;
    }
    if (!value.IsObject()) {
        Error("expected an object, got " + DescribeValue(value));
        return nullptr;
    }
    StructValue::Fields fields;
    for (const auto& [key, member] : value.members()) {
        Place place(pointer_, key);
        const auto field = info->FindField(key);
        if (!field) {
            Error(info->name() + " has no field " + Quote(key));
            continue;
        }
        if (CompiledValuePtr compiled = CompileValue(*field->type, member))
            fields.emplace_back(field, std::move(compiled));
    }
    const StructValue compiled(std::move(fields));
    if (compiled.IsPlain()) return Flatten(type, compiled);
    return std::make_shared<StructValue>(compiled);
}

CompiledValuePtr TemplateCompiler::CompileObjectRef(const DataValue& value) {
    if (value.IsNull()) return nullptr;  // none, as fields start
    if (!value.IsString()) {
        Error("expected a path, got " + DescribeValue(value));
        return nullptr;
    }
    const std::string& path = value.AsString();
    const int object = ResolvePath(path);
    if (object < 0) {
        Error("reference " + Quote(path) + " not found");
        return nullptr;
    }
    return std::make_shared<ObjectRefValue>(object);
}

CompiledValuePtr TemplateCompiler::CompileComponentRef(const ValueType& type,
                                                       const DataValue& value) {
    const TypeInfo* wanted = nullptr;  // nullptr: any component (a Ref<Component> field)
    if (type.type != TypeId::Of<Component>()) {
        wanted = Registry::Find(type.type);
        if (!IsComponentType(wanted)) {
            Error("the field's component type is not registered");
            return nullptr;
        }
    }
    if (value.IsNull()) return nullptr;
    const DataValue* pathValue = &value;
    const TypeInfo* search = wanted;
    std::optional<Place> pathPlace;
    if (value.IsObject()) {
        // {"path": "Canvas/Play", "component": "Button"}: a component of a more derived type.
        for (const auto& [key, member] : value.members()) {
            (void)member;
            if (key != "path" && key != "component") {
                Place place(pointer_, key);
                Error("unknown key");
            }
        }
        if (const DataValue* name = Member(value, "component")) {
            Place place(pointer_, "component");
            if (!name->IsString()) {
                Error("expected a component type name, got " + DescribeValue(*name));
                return nullptr;
            }
            const TypeInfo* named = Registry::Find(name->AsString());
            if (!IsComponentType(named)) {
                Error("unknown component type " + Quote(name->AsString()));
                return nullptr;
            }
            if (wanted && !named->IsA(*wanted)) {
                Error(Quote(named->name()) + " is not a " + wanted->name());
                return nullptr;
            }
            search = named;
        }
        pathValue = Member(value, "path");
        pathPlace.emplace(pointer_, "path");
        if (!pathValue) {
            Error("expected a path, got nothing");
            return nullptr;
        }
    }
    if (!pathValue->IsString()) {
        Error("expected a path, got " + DescribeValue(*pathValue));
        return nullptr;
    }
    const std::string& path = pathValue->AsString();
    const int object = ResolvePath(path);
    if (object < 0) {
        Error("reference " + Quote(path) + " not found");
        return nullptr;
    }
    const int component = FindComponent(object, search);
    if (component < 0) {
        // A component left out after an error of its own explains this one.
        if (!lostComponent_[object])
            Error("object " + Quote(path) + " has no " + (search ? search->name() : "component"));
        return nullptr;
    }
    return std::make_shared<ComponentRefValue>(type, component);
}

CompiledValuePtr TemplateCompiler::CompileTemplateRef(const DataValue& value) {
    if (value.IsNull()) return nullptr;
    if (!value.IsString()) {
        Error("expected an asset path, got " + DescribeValue(value));
        return nullptr;
    }
    const std::string& path = value.AsString();
    const TemplateStore::Result result = store_.Get(path, false);
    switch (result.status) {
        case TemplateStore::Status::Loaded:
            return Store<TemplateRef>(result.loaded);
        case TemplateStore::Status::Loading:
            return std::make_shared<WeakTemplateValue>(result.loaded);
        case TemplateStore::Status::Missing:
            Error("template " + Quote(path) + ": file not found");
            return nullptr;
        case TemplateStore::Status::TooDeep:
            Error("templates nested too deep (more than " +
                  std::to_string(TemplateStore::MaxChain) + " files)");
            return nullptr;
        case TemplateStore::Status::Cycle:  // not given for references
        case TemplateStore::Status::Failed:
            return nullptr;
    }
    return nullptr;
}

CompiledValuePtr TemplateCompiler::CompileEvent(const ValueType& type, const DataValue& value) {
    if (!value.IsList()) {
        Error("expected a list of listeners, got " + DescribeValue(value));
        return nullptr;
    }
    std::vector<CompiledListener> listeners;
    for (std::size_t i = 0; i < value.size(); ++i) {
        Place place(pointer_, i);
        CompiledListener listener;
        if (CompileListener(type, value[i], listener)) listeners.push_back(std::move(listener));
    }
    if (listeners.empty()) return nullptr;
    return std::make_shared<EventValue>(type, std::move(listeners));
}

bool TemplateCompiler::CompileListener(const ValueType& type, const DataValue& entry,
                                       CompiledListener& listener) {
    if (!entry.IsObject()) {
        Error("expected an object, got " + DescribeValue(entry));
        return false;
    }
    for (const auto& [key, value] : entry.members()) {
        (void)value;
        if (key != "target" && key != "component" && key != "method" && key != "argument") {
            Place place(pointer_, key);
            Error("unknown key");
        }
    }
    const DataValue* targetPath = Member(entry, "target");
    const DataValue* componentName = Member(entry, "component");
    const DataValue* methodName = Member(entry, "method");
    const DataValue* argument = Member(entry, "argument");
    int object = -1;
    {
        Place place(pointer_, "target");
        if (!targetPath || !targetPath->IsString()) {
            Error(std::string("expected a path, got ") +
                  (targetPath ? DescribeValue(*targetPath) : "nothing"));
            return false;
        }
        object = ResolvePath(targetPath->AsString());
        if (object < 0) {
            Error("reference " + Quote(targetPath->AsString()) + " not found");
            return false;
        }
    }
    const TypeInfo* component = nullptr;
    {
        Place place(pointer_, "component");
        if (!componentName || !componentName->IsString()) {
            Error(std::string("expected a component type name, got ") +
                  (componentName ? DescribeValue(*componentName) : "nothing"));
            return false;
        }
        component = Registry::Find(componentName->AsString());
        if (!IsComponentType(component)) {
            Error("unknown component type " + Quote(componentName->AsString()));
            return false;
        }
    }
    {
        Place place(pointer_, "method");
        if (!methodName || !methodName->IsString()) {
            Error(std::string("expected a method name, got ") +
                  (methodName ? DescribeValue(*methodName) : "nothing"));
            return false;
        }
        listener.method = component->FindMethod(methodName->AsString());
        if (!listener.method) {
            Error(component->name() + " has no method " + Quote(methodName->AsString()));
            return false;
        }
    }
    listener.component = FindComponent(object, component);
    if (listener.component < 0) {
        if (!lostComponent_[object]) {
            Place place(pointer_, "target");
            Error("object " + Quote(targetPath->AsString()) + " has no " + component->name());
        }
        return false;
    }
    const ArgKind wanted = listener.method->argument;
    const std::string methodText = "method " + Quote(listener.method->name);
    if (argument) {
        Place place(pointer_, "argument");
        if (wanted == ArgKind::None) {
            Error(methodText + " takes no argument");
            return false;
        }
        return CompileArgument(wanted, *argument, listener);
    }
    if (wanted == ArgKind::None) return true;
    if (type.eventArity == 1 && type.eventArgument == wanted) {
        listener.passEventArgument = true;  // gets the event's own value
        return true;
    }
    Error(methodText + " takes " + ArgKindText(wanted) + " argument, and none is given");
    return false;
}

bool TemplateCompiler::CompileArgument(ArgKind kind, const DataValue& value,
                                       CompiledListener& listener) {
    const Reader read([this](std::string_view message) { Error(message); });
    switch (kind) {
        case ArgKind::Int:
            if (auto v = read.Int(value)) listener.fixed = *v;
            return listener.fixed.index() != 0;
        case ArgKind::Float:
            if (auto v = read.Float(value)) listener.fixed = *v;
            return listener.fixed.index() != 0;
        case ArgKind::Bool:
            if (auto v = read.Bool(value)) listener.fixed = *v;
            return listener.fixed.index() != 0;
        case ArgKind::String:
            if (auto v = read.String(value)) listener.fixed = std::move(*v);
            return listener.fixed.index() != 0;
        case ArgKind::Object: {
            if (value.IsNull()) {
                listener.fixed = Ref<GameObject>();
                return true;
            }
            if (!value.IsString()) {
                Error("expected a path, got " + DescribeValue(value));
                return false;
            }
            listener.objectArgument = ResolvePath(value.AsString());
            if (listener.objectArgument < 0) {
                Error("reference " + Quote(value.AsString()) + " not found");
                return false;
            }
            return true;
        }
        case ArgKind::None:
            break;
    }
    return false;
}

// --- Paths.

int TemplateCompiler::ResolvePath(std::string_view path) const {
    if (path.empty()) return -1;
    int current = -1;
    bool first = true;
    while (true) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (part.empty()) return -1;
        if (part == "." || part == "..") {
            if (first) current = currentObject_;
            if (current < 0) return -1;
            if (part == "..") current = target_.objects_[current].parent;
            if (current < 0) return -1;
        } else {
            const std::vector<int>& candidates = first ? roots_ : children_[current];
            int found = -1;
            for (int candidate : candidates)
                if (target_.objects_[candidate].name == part) {
                    found = candidate;
                    break;
                }
            if (found < 0) return -1;
            current = found;
        }
        first = false;
        if (slash == std::string_view::npos) return current;
        path.remove_prefix(slash + 1);
    }
}

int TemplateCompiler::FindComponent(int object, const TypeInfo* type) const {
    for (std::size_t i = 0; i < target_.components_.size(); ++i) {
        const DataTemplate::ComponentData& component = target_.components_[i];
        if (component.object == object && (!type || component.type->IsA(*type)))
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace platform
