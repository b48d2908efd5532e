/*
 * Turns a parsed document into a DataTemplate, whose objects and components refer to each other by
 * index. Compile works in two passes: the first walks the object tree, lays nested templates out
 * in place and adds components, while their fields are queued; the second compiles the queued
 * fields, once every path can be resolved. pointer_ follows the walk so that error lines can name
 * their place. A bad field, component or listener is logged and left out, while a fault in the
 * object tree makes Compile return false.
 */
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

// Limits the recursion of CompileObject within one file. Objects copied from a nested template do
// not add to the depth.
constexpr int MaxObjectDepth = 64;

// A string of the data, quoted, cut short (at a character boundary) when long.
std::string Quote(const std::string& text) {
    constexpr std::size_t limit = 40;
    if (text.size() <= limit) return "'" + text + "'";
    // text[40] is the first byte to be left out. If it continues a UTF-8 character, cutting there
    // would split that character, so `end` moves back to its first byte: a two-byte character at
    // bytes 39 and 40 gives `end` 39.
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return "'" + text.substr(0, end) + "...'";
}

// A key as a segment of a JSON pointer.
std::string Escape(std::string_view key) {
    std::string segment;
    for (char c : key) {
        // One pass over the original characters, so a "~" written by an escape is not escaped
        // again: "a/b" gives "a~1b" and "a~1b" gives "a~01b". A slash within a key thus cannot
        // look like a new level.
        if (c == '~')
            segment += "~0";
        else if (c == '/')
            segment += "~1";
        else
            segment += c;
    }
    return segment;
}

// Each text includes its article because it completes CompileListener's line: "takes an int
// argument, and none is given".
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

constexpr std::string_view TooDeep = "templates nested too deep (more than 32 files)";
// The text above spells out the limit, so a change to MaxChain stops the build until the text is
// changed with it.
static_assert(TemplateStore::MaxChain == 32);

// Callers take nullptr to mean that the key is absent, and may hand it on to Mismatch.
const DataValue* Member(const DataValue& object, const char* key) {
    return object.Find(key);
}

// Accepts nullptr, so the result of Registry::Find can be passed without a check of its own.
bool IsComponentType(const TypeInfo* type) {
    return type && type->kind() == TypeKind::Component;
}

}  // namespace

// Enters one level of the file for error lines ("/objects/2"), and leaves it when destroyed.
class TemplateCompiler::Place {
  public:
    // size_ is the length before this level is added, and the destructor cuts back to it:
    // "/objects" has 8 characters, index 2 makes it "/objects/2", and resizing to 8 restores it.
    // Places must therefore end in the reverse order of their creation, as nested scopes do.
    Place(std::string& pointer, std::string_view key) : pointer_(pointer), size_(pointer.size()) {
        pointer_ += '/';
        pointer_ += Escape(key);
    }
    Place(std::string& pointer, std::size_t index) : pointer_(pointer), size_(pointer.size()) {
        pointer_ += '/';
        pointer_ += std::to_string(index);
    }
    ~Place() { pointer_.resize(size_); }
    // A copy's destructor would cut the segment off while the original still stood for it.
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;

  private:
    std::string& pointer_;
    std::size_t size_;
};

// Writes a single line such as "file: /objects/2/name: problem"; at the top of the document
// pointer_ is empty and its part is left out. The message parts are views, often of temporaries
// such as Quote(path), which live only until the call ends, so they must not be kept.
void TemplateCompiler::Error(std::initializer_list<std::string_view> message) const {
    std::string line = target_.name();
    line += ": ";
    if (!pointer_.empty()) {
        line += pointer_;
        line += ": ";
    }
    for (std::string_view part : message) line += part;
    LogError(line);
}

// `got` may be nullptr, for a key that is absent; the line then ends in "got nothing".
void TemplateCompiler::Mismatch(std::string_view expected, const DataValue* got) const {
    Error({"expected ", expected, ", got ", got ? DescribeValue(*got) : "nothing"});
}

// --- Values of the built-in kinds. Each returns false after logging when the value is bad,
// and then leaves `out` as it was.

class TemplateCompiler::Reader {
  public:
    explicit Reader(const TemplateCompiler& compiler) : compiler_(compiler) {}

    bool Int(const DataValue& value, int& out) const {
        if (value.IsInt()) {
            const std::int64_t i = value.AsInt();
            // Compared while still 64 bits wide: 2147483648 is refused here, where narrowing it
            // first would change its value.
            if (i < INT_MIN || i > INT_MAX) return RangeError(value);
            out = static_cast<int>(i);
            return true;
        }
        if (!value.IsNumber()) return Fail("an integer", value);
        const double number = value.AsDouble();
        // Whole numbers written as doubles pass: 1e3 gives 1000, while 3.5 is refused. An infinity
        // equals its own floor and is left to the range check below.
        if (std::floor(number) != number) return Fail("an integer", value);
        // Must come before the cast, as converting a double outside the range of int is undefined
        // behaviour.
        if (number < INT_MIN || number > INT_MAX) return RangeError(value);
        out = static_cast<int>(number);
        return true;
    }

    bool Float(const DataValue& value, float& out, const char* expected = "a number") const {
        if (!value.IsNumber()) return Fail(expected, value);
        const double number = value.AsDouble();
        // Checked as a double, before narrowing: 1e39 is finite but above FLT_MAX, so it is
        // refused. A number within the range is only rounded to the nearest float.
        if (!std::isfinite(number) || std::fabs(number) > FLT_MAX) {
            compiler_.Mismatch("a number that fits a float", &value);
            return false;
        }
        out = static_cast<float>(number);
        return true;
    }

    bool Bool(const DataValue& value, bool& out) const {
        if (!value.IsBool()) return Fail("true or false", value);
        out = value.AsBool();
        return true;
    }

    bool String(const DataValue& value, std::string& out) const {
        if (!value.IsString()) return Fail("a string", value);
        out = value.AsString();
        return true;
    }

    // [x, y] or, with `allowZ`, [x, y, z] (z `defaultZ` when not given); a lone number when
    // `uniform` (all axes).
    bool Vector(const DataValue& value, bool allowZ, float defaultZ, bool uniform,
                Vec3& out) const {
        const char* expected = uniform  ? "[x, y], [x, y, z] or a number"
                               : allowZ ? "[x, y] or [x, y, z]"
                                        : "[x, y]";
        // axes[2] keeps defaultZ when the list has two numbers: ReadObjectSettings gives 0 for a
        // position and 1 for a scale, so a scale of [2, 3] becomes (2, 3, 1).
        float axes[3] = {0, 0, defaultZ};
        if (uniform && value.IsNumber()) {
            if (!Float(value, axes[0], expected)) return false;
            out = Vec3{axes[0], axes[0], axes[0]};
            return true;
        }
        // Reads into the local array first, so a list whose second number is bad leaves `out`
        // unchanged.
        if (!Numbers(value, 2, allowZ ? 3 : 2, expected, axes)) return false;
        out = Vec3{axes[0], axes[1], axes[2]};
        return true;
    }

    // "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a], channels 0..1.
    bool Color(const DataValue& value, platform::Color& out) const {
        constexpr const char* expected = "a colour ('#rrggbb', '#rrggbbaa' or [r, g, b, a])";
        // Alpha keeps this 1 when only three channels are given.
        float channels[4] = {1, 1, 1, 1};
        if (value.IsString()) {
            const std::string& text = value.AsString();
            if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
                return Fail(expected, value);
            for (std::size_t i = 1; i < text.size(); ++i) {
                const char c = text[i];
                const int digit = c >= '0' && c <= '9'   ? c - '0'
                                  : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                  : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                         : -1;
                if (digit < 0) return Fail(expected, value);
                // Two digits share a channel: characters 1 and 2 go to channel 0, 3 and 4 to
                // channel 1. The odd position stores the high digit times 16, and the even one
                // adds the low digit and scales to 0..1. For "80" that is 8 * 16 = 128, then (128
                // + 0) / 255, about 0.502.
                float& channel = channels[(i - 1) / 2];
                channel = i % 2 ? digit * 16 : (channel + digit) / 255.0f;
            }
        } else if (!Numbers(value, 3, 4, expected, channels)) {
            return false;
        }
        out = platform::Color{channels[0], channels[1], channels[2], channels[3]};
        return true;
    }

  private:
    // A list of `min` to `max` numbers that fit a float, into the first of `out`.
    bool Numbers(const DataValue& value, std::size_t min, std::size_t max, const char* expected,
                 float* out) const {
        // Checking the size first keeps the loop within `out`, for which callers provide at least
        // `max` floats.
        if (!value.IsList() || value.size() < min || value.size() > max)
            return Fail(expected, value);
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].IsNumber()) return Fail(expected, value);
            if (!Float(value[i], out[i], expected)) return false;
        }
        return true;
    }
    // Returns false so that a caller can log and give up in one statement.
    bool Fail(const char* expected, const DataValue& value) const {
        compiler_.Mismatch(expected, &value);
        return false;
    }
    bool RangeError(const DataValue& value) const {
        return Fail("an integer from -2147483648 to 2147483647", value);
    }

    const TemplateCompiler& compiler_;
};

// --- The file and its objects.

bool TemplateCompiler::Compile(const DataValue& document) {
    if (!document.IsObject()) {
        Mismatch("an object with a list \"objects\"", &document);
        return false;
    }
    for (const auto& [key, value] : document.members()) {
        (void)value;
        if (key != "objects") {
            Place place(pointer_, key);
            Error({"unknown key"});
        }
    }
    const DataValue* objects = Member(document, "objects");
    {
        Place place(pointer_, "objects");
        if (!objects) {
            Mismatch("a list of objects", objects);
            return false;
        }
        if (!objects->IsList()) {
            Mismatch("a list of objects", objects);
            return false;
        }
        for (std::size_t i = 0; i < objects->size(); ++i) {
            Place item(pointer_, i);
            // Parent -1 marks a root. The first object that fails ends the load, since the objects
            // after it are not read.
            if (!CompileObject((*objects)[i], -1, 0)) return false;
        }
    }
    // Every object exists now: fields may refer to any of them.
    for (const PendingFields& pending : pending_) CompileFields(pending);
    return true;
}

// Grows children_ and lostComponent_ together with the object list, so that one index serves all
// three; an object added any other way would break that. The parent must exist already, hence a
// parent's index is always lower than its children's. Returns an index, which stays valid while
// the list grows.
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

// The order of steps matters. The object, or the whole tree of a nested template, is added first;
// the entry's own settings, components and children are then applied on top. An entry can so
// rename the root of a nested template, or give it more components and children, without touching
// the template itself.
bool TemplateCompiler::CompileObject(const DataValue& entry, int parent, int depth) {
    if (!entry.IsObject()) {
        Mismatch("an object", &entry);
        return false;
    }
    // Depth starts at 0, so 64 levels pass (0 to 63) and the next one is refused.
    if (depth >= MaxObjectDepth) {
        Error({"objects nested too deep (more than 64 levels)"});
        return false;
    }
    int object = -1;
    if (const DataValue* path = Member(entry, "template")) {
        Place place(pointer_, "template");
        if (!path->IsString()) {
            Mismatch("an asset path", path);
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
        // A faulty list of children stops the load, unlike a faulty list of components, which is
        // logged and only marks the object.
        if (!children->IsList()) {
            Mismatch("a list of objects", children);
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
    // `true` asks for a nested template, which must be finished because its objects are copied
    // now. CompileTemplateRef passes `false` and can also work with one that is still loading.
    const TemplateStore::Result result = store_.Get(path, true);
    switch (result.status) {
        case TemplateStore::Status::Loaded:
            break;
        case TemplateStore::Status::Missing:
            Error({"template ", Quote(path), ": file not found"});
            return -1;
        case TemplateStore::Status::Cycle:
            Error({"template cycle: ", result.chain});
            return -1;
        case TemplateStore::Status::TooDeep:
            Error({TooDeep});
            return -1;
        case TemplateStore::Status::Loading:  // not given for nested templates
        case TemplateStore::Status::Failed:
            return -1;  // its own lines say why
    }
    const DataTemplate& inner = *result.loaded;
    // The entry stands for exactly one object: the template's root takes the entry's place under
    // its parent and receives its settings and children.
    if (inner.RootCount() != 1) {
        Error({"template ", Quote(path), " must have one root object, it has ",
               std::to_string(inner.RootCount())});
        return -1;
    }
    // Laid out in place: its objects and components follow ours, its indexes shifted.
    const int objectOffset = static_cast<int>(target_.objects_.size());
    const int componentOffset = static_cast<int>(target_.components_.size());
    for (const DataTemplate::ObjectData& data : inner.objects_) {
        // With 5 objects already here, an inner object with parent 0 gets parent 5, while the
        // inner root, whose parent is -1, goes under the entry's parent. This needs parents to
        // come before their children in the inner list, as AddObject ensures.
        const int index = AddObject(data.parent < 0 ? parent : data.parent + objectOffset);
        // AddObject has set the right parent, but the copy below overwrites the whole record with
        // the inner file's indexes, so the parent is saved and put back.
        const int newParent = target_.objects_[index].parent;
        target_.objects_[index] = data;
        target_.objects_[index].parent = newParent;
    }
    for (const DataTemplate::ComponentData& data : inner.components_) {
        // Field values are copied as compiled and still hold indexes counted in the inner file;
        // `offsets` records how far to shift them. Adding to the offsets already there covers
        // deeper nesting: a component shifted by 2 inside a file that is itself placed at 5 ends
        // up with 7.
        DataTemplate::ComponentData& copy = target_.components_.emplace_back(data);
        copy.object += objectOffset;
        copy.offsets.object += objectOffset;
        copy.offsets.component += componentOffset;
    }
    return objectOffset;  // the one root comes first
}

void TemplateCompiler::ReadObjectSettings(const DataValue& entry, int object) {
    // Also lists the keys that CompileObject handles itself, so that they are not reported as
    // unknown here.
    static constexpr std::string_view known[] = {"template", "name",       "tag",
                                                 "active",   "position",   "scale",
                                                 "rotation", "components", "children"};
    const Reader read(*this);
    for (const auto& [key, value] : entry.members()) {
        Place place(pointer_, key);
        // A value that Reader refuses leaves the setting as it was: the default of a new object,
        // or what the nested template had set.
        DataTemplate::ObjectData& data = target_.objects_[object];
        if (key == "name") {
            read.String(value, data.name);
        } else if (key == "tag") {
            read.String(value, data.tag);
        } else if (key == "active") {
            read.Bool(value, data.active);
        } else if (key == "position") {
            read.Vector(value, true, 0, false, data.position);
        } else if (key == "scale") {
            read.Vector(value, true, 1, true, data.scale);
        } else if (key == "rotation") {
            read.Float(value, data.rotation);
        } else if (std::find(std::begin(known), std::end(known), key) == std::end(known)) {
            Error({"unknown key"});
        }
    }
}

// Adds the components at once but only queues their fields, which may refer to objects further
// down the file. An object that loses a component is marked in lostComponent_, so that references
// to that component do not log a second error.
void TemplateCompiler::CollectComponents(const DataValue& list, int object) {
    if (!list.IsList()) {
        Mismatch("a list of components", &list);
        // With the whole list unusable there is no telling which components it meant, so the
        // object is marked as having lost one.
        lostComponent_[object] = true;
        return;
    }
    const Reader read(*this);
    for (std::size_t i = 0; i < list.size(); ++i) {
        Place place(pointer_, i);
        const DataValue& entry = list[i];
        if (!entry.IsObject()) {
            Mismatch("an object", &entry);
            lostComponent_[object] = true;
            continue;
        }
        const DataValue* typeName = Member(entry, "type");
        if (!typeName || !typeName->IsString()) {
            Place at(pointer_, "type");
            Mismatch("a component type name", typeName);
            lostComponent_[object] = true;
            continue;
        }
        const std::string& name = typeName->AsString();
        const TypeInfo* type = Registry::Find(name);
        if (!IsComponentType(type)) {
            Error({"unknown component type ", Quote(name)});
            lostComponent_[object] = true;
            continue;
        }
        if (!type->CanCreate()) {
            Error({"component type ", Quote(name), " is abstract"});
            lostComponent_[object] = true;
            continue;
        }
        // Neither key can cost the object its component: a bad "enabled" leaves it enabled, and
        // bad "fields" leave it without values from data.
        bool enabled = true;
        const DataValue* fields = nullptr;
        for (const auto& [key, value] : entry.members()) {
            Place at(pointer_, key);
            if (key == "enabled") {
                read.Bool(value, enabled);
            } else if (key == "fields") {
                if (value.IsObject())
                    fields = &value;
                else
                    Mismatch("an object", &value);
            } else if (key != "type") {
                Error({"unknown key"});
            }
        }
        const int index = static_cast<int>(target_.components_.size());
        DataTemplate::ComponentData& component = target_.components_.emplace_back();
        component.object = object;
        component.type = type;
        component.enabled = enabled;
        // `fields` points into the document, which must stay alive until the second pass; Compile
        // holds it for that long. The pointer text is copied, because pointer_ will have moved on
        // by then.
        if (fields) pending_.push_back({index, fields, pointer_ + "/fields"});
    }
}

void TemplateCompiler::CompileFields(const PendingFields& pending) {
    // The walk over the tree is over, so the place saved with the component is put back for error
    // lines.
    pointer_ = pending.pointer;
    const TypeInfo& type = *target_.components_[pending.component].type;
    // Paths that begin with "." or ".." in these fields start from the object that owns the
    // component.
    currentObject_ = target_.components_[pending.component].object;
    for (const auto& [key, value] : pending.fields->members()) {
        Place place(pointer_, key);
        const auto field = type.FindField(key);
        if (!field) {
            Error({type.name(), " has no field ", Quote(key)});
            continue;
        }
        // nullptr means that there is nothing to set: either the value was bad and has been
        // logged, or it was a null reference. The field is then left out of the component's data.
        if (CompiledValuePtr compiled = CompileValue(*field->type, value))
            target_.components_[pending.component].fields.emplace_back(field, std::move(compiled));
    }
}

// --- Field values.

CompiledValuePtr TemplateCompiler::CompileValue(const ValueType& type, const DataValue& value) {
    // CompileList and CompileStruct call back into this function, so lists and structs may contain
    // one another. The result may be nullptr without an error having been logged, as for a null
    // reference.
    switch (type.kind) {
        case ValueKind::Int:
        case ValueKind::Float:
        case ValueKind::Bool:
        case ValueKind::String:
        case ValueKind::Vec2:
        case ValueKind::Vec3:
        case ValueKind::Color:
            return CompileBuiltIn(type, value);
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
    // With no default above, a compiler can warn when a new kind is not handled; such a kind would
    // end up here and set nothing.
    return nullptr;
}

// The built-in kinds, read straight into a value of the field's type (one kind of stored value
// for all of them).
CompiledValuePtr TemplateCompiler::CompileBuiltIn(const ValueType& type, const DataValue& value) {
    const Reader read(*this);
    // Holds a value of the field's own type behind a void pointer. Each cast below must name
    // exactly the type that the kind stands for, since nothing checks it.
    std::shared_ptr<void> stored = NewValue(type);
    void* field = stored.get();
    bool good = false;
    Vec3 vector;
    switch (type.kind) {
        case ValueKind::Int:
            good = read.Int(value, *static_cast<int*>(field));
            break;
        case ValueKind::Float:
            good = read.Float(value, *static_cast<float*>(field));
            break;
        case ValueKind::Bool:
            good = read.Bool(value, *static_cast<bool*>(field));
            break;
        case ValueKind::String:
            good = read.String(value, *static_cast<std::string*>(field));
            break;
        case ValueKind::Vec2:
            // Vector writes a Vec3, so two axes are read into a local and then copied. After a
            // failure the copy does no harm, as `stored` is dropped below.
            good = read.Vector(value, false, 0, false, vector);
            *static_cast<Vec2*>(field) = vector.xy();
            break;
        case ValueKind::Vec3:
            good = read.Vector(value, true, 0, false, *static_cast<Vec3*>(field));
            break;
        case ValueKind::Color:
            good = read.Color(value, *static_cast<platform::Color*>(field));
            break;
        default:
            break;
    }
    if (!good) return nullptr;
    return std::make_shared<StoredValue>(type, std::move(stored));
}

CompiledValuePtr TemplateCompiler::CompileEnum(const ValueType& type, const DataValue& value) {
    const TypeInfo* info = Registry::Find(type.type);
    if (!info || info->kind() != TypeKind::Enum) {
        Error({"the field's enum type is not registered"});
        return nullptr;
    }
    // Collects the names passed over, for the error line. Names must match exactly, and numbers
    // are not accepted: with the values Easy and Hard, "easy" gives "expected one of Easy, Hard,
    // got 'easy'".
    std::string names;
    for (const auto& [name, number] : info->enumValues()) {
        if (value.IsString() && value.AsString() == name) {
            std::shared_ptr<void> stored = NewValue(type);
            type.setEnum(stored.get(), number);
            return std::make_shared<StoredValue>(type, std::move(stored));
        }
        names += names.empty() ? name : ", " + name;
    }
    Error({"expected one of ", names, ", got ",
           value.IsString() ? Quote(value.AsString()) : DescribeValue(value)});
    return nullptr;
}

CompiledValuePtr TemplateCompiler::CompileList(const ValueType& type, const DataValue& value) {
    if (!value.IsList()) {
        Mismatch("a list", &value);
        return nullptr;
    }
    std::vector<CompiledValuePtr> elements;
    elements.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        Place place(pointer_, i);
        // A bad element still takes its place, as nullptr, so the elements after it keep their
        // positions: if the second of three is bad, the third stays at index 2.
        elements.push_back(CompileValue(*type.element, value[i]));
    }
    const ListValue list(type, std::move(elements));
    if (list.IsPlain()) return Flatten(type, list);
    return std::make_shared<ListValue>(list);
}

CompiledValuePtr TemplateCompiler::CompileStruct(const ValueType& type, const DataValue& value) {
    const TypeInfo* info = Registry::Find(type.type);
    if (!info || info->kind() != TypeKind::Struct) {
        Error({"the field's struct type is not registered"});
        return nullptr;
    }
    if (!value.IsObject()) {
        Mismatch("an object", &value);
        return nullptr;
    }
    StructValue::Fields fields;
    // A member that is unknown or bad is skipped and the others are kept, so one mistake does not
    // cost the whole struct. Members that data does not mention are not stored either.
    for (const auto& [key, member] : value.members()) {
        Place place(pointer_, key);
        const auto field = info->FindField(key);
        if (!field) {
            Error({info->name(), " has no field ", Quote(key)});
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
        Mismatch("a path", &value);
        return nullptr;
    }
    const std::string& path = value.AsString();
    // The index counts within this file. When the file is nested in another one, InlineTemplate
    // records the shift in the component's offsets and leaves this value alone.
    const int object = ResolvePath(path);
    if (object < 0) {
        Error({"reference ", Quote(path), " not found"});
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
            Error({"the field's component type is not registered"});
            return nullptr;
        }
    }
    // Comes after the check of the field's type, so an unregistered type is reported even when the
    // value is null.
    if (value.IsNull()) return nullptr;
    // A plain string is a path, searched for the field's own type. The object form replaces both
    // variables below, so the rest of the function serves the two forms alike.
    const DataValue* pathValue = &value;
    const TypeInfo* search = wanted;
    // Optional because only the object form adds "/path" to the error place; it then has to last
    // to the end of the function, for the errors about the path.
    std::optional<Place> pathPlace;
    if (value.IsObject()) {
        // {"path": "Canvas/Play", "component": "Button"}: a component of a more derived type.
        for (const auto& [key, member] : value.members()) {
            (void)member;
            if (key != "path" && key != "component") {
                Place place(pointer_, key);
                Error({"unknown key"});
            }
        }
        if (const DataValue* name = Member(value, "component")) {
            Place place(pointer_, "component");
            if (!name->IsString()) {
                Mismatch("a component type name", name);
                return nullptr;
            }
            const TypeInfo* named = Registry::Find(name->AsString());
            if (!IsComponentType(named)) {
                Error({"unknown component type ", Quote(name->AsString())});
                return nullptr;
            }
            // The named type may only narrow the field's type: a field for a Selectable may ask
            // for a Button if Button is registered with that base. For a field that takes any
            // component `wanted` is nullptr, and every component type will do.
            if (wanted && !named->IsA(*wanted)) {
                Error({Quote(named->name()), " is not a ", wanted->name()});
                return nullptr;
            }
            search = named;
        }
        pathValue = Member(value, "path");
        pathPlace.emplace(pointer_, "path");
        if (!pathValue) {
            Mismatch("a path", pathValue);
            return nullptr;
        }
    }
    if (!pathValue->IsString()) {
        Mismatch("a path", pathValue);
        return nullptr;
    }
    const std::string& path = pathValue->AsString();
    const int object = ResolvePath(path);
    if (object < 0) {
        Error({"reference ", Quote(path), " not found"});
        return nullptr;
    }
    const int component = FindComponent(object, search);
    if (component < 0) {
        // A component left out after an error of its own explains this one.
        if (!lostComponent_[object])
            Error({"object ", Quote(path), " has no ", search ? search->name() : "component"});
        return nullptr;
    }
    return std::make_shared<ComponentRefValue>(type, component);
}

CompiledValuePtr TemplateCompiler::CompileTemplateRef(const DataValue& value) {
    if (value.IsNull()) return nullptr;
    if (!value.IsString()) {
        Mismatch("an asset path", &value);
        return nullptr;
    }
    const std::string& path = value.AsString();
    // `false` asks for a reference, not a copy. The other template need not be finished, so
    // templates that refer to each other are no error here, while nesting them in a cycle is.
    TemplateStore::Result result = store_.Get(path, false);
    switch (result.status) {
        case TemplateStore::Status::Loaded: {
            const ValueType& type = ValueTypeOf<TemplateRef>();
            std::shared_ptr<void> stored = NewValue(type);
            *static_cast<TemplateRef*>(stored.get()) = std::move(result.loaded);
            return std::make_shared<StoredValue>(type, std::move(stored));
        }
        // The template is still being compiled, so it goes into a kind of value of its own, not
        // into a stored TemplateRef as a finished one does.
        case TemplateStore::Status::Loading:
            return std::make_shared<WeakTemplateValue>(result.loaded);
        case TemplateStore::Status::Missing:
            Error({"template ", Quote(path), ": file not found"});
            return nullptr;
        case TemplateStore::Status::TooDeep:
            Error({TooDeep});
            return nullptr;
        case TemplateStore::Status::Cycle:  // not given for references
        case TemplateStore::Status::Failed:
            return nullptr;
    }
    return nullptr;
}

CompiledValuePtr TemplateCompiler::CompileEvent(const ValueType& type, const DataValue& value) {
    if (!value.IsList()) {
        Mismatch("a list of listeners", &value);
        return nullptr;
    }
    std::vector<CompiledListener> listeners;
    for (std::size_t i = 0; i < value.size(); ++i) {
        Place place(pointer_, i);
        CompiledListener listener;
        // A bad listener is dropped, unlike a bad list element, which keeps its place. The rest
        // stay in order, and when none is left the event gets no value, just as for an empty list.
        if (CompileListener(type, value[i], listener)) listeners.push_back(std::move(listener));
    }
    if (listeners.empty()) return nullptr;
    return std::make_shared<EventValue>(type, std::move(listeners));
}

bool TemplateCompiler::CompileListener(const ValueType& type, const DataValue& entry,
                                       CompiledListener& listener) {
    if (!entry.IsObject()) {
        Mismatch("an object", &entry);
        return false;
    }
    for (const auto& [key, value] : entry.members()) {
        (void)value;
        if (key != "target" && key != "component" && key != "method" && key != "argument") {
            Place place(pointer_, key);
            Error({"unknown key"});
        }
    }
    // A key that is absent gives nullptr here. Each is checked in a scope of its own below, so
    // that the error line names the key even when the data lacks it.
    const DataValue* targetPath = Member(entry, "target");
    const DataValue* componentName = Member(entry, "component");
    const DataValue* methodName = Member(entry, "method");
    const DataValue* argument = Member(entry, "argument");
    int object = -1;
    {
        Place place(pointer_, "target");
        if (!targetPath || !targetPath->IsString()) {
            Mismatch("a path", targetPath);
            return false;
        }
        object = ResolvePath(targetPath->AsString());
        if (object < 0) {
            Error({"reference ", Quote(targetPath->AsString()), " not found"});
            return false;
        }
    }
    const TypeInfo* component = nullptr;
    {
        Place place(pointer_, "component");
        if (!componentName || !componentName->IsString()) {
            Mismatch("a component type name", componentName);
            return false;
        }
        component = Registry::Find(componentName->AsString());
        if (!IsComponentType(component)) {
            Error({"unknown component type ", Quote(componentName->AsString())});
            return false;
        }
    }
    {
        Place place(pointer_, "method");
        if (!methodName || !methodName->IsString()) {
            Mismatch("a method name", methodName);
            return false;
        }
        // Bases are searched too, so a listener on a Button can name a method that was registered
        // for its base.
        listener.method = component->FindMethod(methodName->AsString());
        if (!listener.method) {
            Error({component->name(), " has no method ", Quote(methodName->AsString())});
            return false;
        }
    }
    // Must follow the type check, since a nullptr type would match any component. A component
    // derived from the named type is accepted as well, and it inherits the method found above.
    listener.component = FindComponent(object, component);
    if (listener.component < 0) {
        if (!lostComponent_[object]) {
            Place place(pointer_, "target");
            Error({"object ", Quote(targetPath->AsString()), " has no ", component->name()});
        }
        return false;
    }
    const ArgKind wanted = listener.method->argument;
    const std::string methodText = "method " + Quote(listener.method->name);
    // An argument in the data takes precedence over the event's own value. Even null counts as
    // given, so a method without parameters must not have the key at all.
    if (argument) {
        Place place(pointer_, "argument");
        if (wanted == ArgKind::None) {
            Error({methodText, " takes no argument"});
            return false;
        }
        return CompileArgument(wanted, *argument, listener);
    }
    if (wanted == ArgKind::None) return true;
    // The kinds must be equal: an event that carries an int does not feed a method that takes a
    // float, which then needs an argument in the data.
    if (type.eventArity == 1 && type.eventArgument == wanted) {
        listener.passEventArgument = true;  // gets the event's own value
        return true;
    }
    Error({methodText, " takes ", ArgKindText(wanted), " argument, and none is given"});
    return false;
}

bool TemplateCompiler::CompileArgument(ArgKind kind, const DataValue& value,
                                       CompiledListener& listener) {
    const Reader read(*this);
    switch (kind) {
        case ArgKind::Int:
            // emplace switches `fixed` to the parameter's type and Reader fills it in place. After
            // a failure a zero value is left there, but the false result makes CompileEvent drop
            // the listener.
            return read.Int(value, listener.fixed.emplace<int>());
        case ArgKind::Float:
            return read.Float(value, listener.fixed.emplace<float>());
        case ArgKind::Bool:
            return read.Bool(value, listener.fixed.emplace<bool>());
        case ArgKind::String:
            return read.String(value, listener.fixed.emplace<std::string>());
        case ArgKind::Object: {
            // Null is a valid argument here and passes an empty reference, whereas a path that
            // leads nowhere is an error.
            if (value.IsNull()) {
                listener.fixed = Ref<GameObject>();
                return true;
            }
            if (!value.IsString()) {
                Mismatch("a path", &value);
                return false;
            }
            // Kept as an index, because the template holds only a description of the object, not
            // the object itself.
            listener.objectArgument = ResolvePath(value.AsString());
            if (listener.objectArgument < 0) {
                Error({"reference ", Quote(value.AsString()), " not found"});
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
    // Follows the path one segment at a time. "Canvas/Play" starts among the roots, "./Icon" among
    // the children of the current object and "../Icon" among the children of its parent. The
    // result is -1 when a name is not found, and also for an empty path or an empty segment, such
    // as a leading, doubled or trailing slash makes.
    if (path.empty()) return -1;
    int current = -1;
    bool first = true;
    while (true) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (part.empty()) return -1;
        if (part == "." || part == "..") {
            // Only a first segment starts from the component's own object. Further on, ".." steps
            // up from wherever the path has got to, so "Canvas/Play/.." is Canvas.
            if (first) current = currentObject_;
            if (current < 0) return -1;
            // A root has parent -1, so ".." from a root fails in the next check and cannot be used
            // to reach other roots.
            if (part == "..") current = target_.objects_[current].parent;
            if (current < 0) return -1;
        } else {
            // After the first segment `current` is a valid index, as every failure has returned by
            // then, so children_ can be indexed with it.
            const std::vector<int>& candidates = first ? roots_ : children_[current];
            int found = -1;
            // Among siblings of the same name the first one added wins; the later ones cannot be
            // reached by name.
            for (int candidate : candidates)
                if (target_.objects_[candidate].name == part) {
                    found = candidate;
                    break;
                }
            if (found < 0) return -1;
            current = found;
        }
        first = false;
        // For the last segment find gave npos, and substr(0, npos) above took all that was left.
        if (slash == std::string_view::npos) return current;
        path.remove_prefix(slash + 1);
    }
}

int TemplateCompiler::FindComponent(int object, const TypeInfo* type) const {
    // Goes in order, so the first match wins. On the root of a nested template that puts the
    // template's own components before those the entry adds. With a nullptr type the object's
    // first component is taken, whatever it is.
    for (std::size_t i = 0; i < target_.components_.size(); ++i) {
        const DataTemplate::ComponentData& component = target_.components_[i];
        if (component.object == object && (!type || component.type->IsA(*type)))
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace platform
