#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/type_info.hpp"
#include "platform/data/value_type.hpp"
#include "platform/engine/template.hpp"

// The checked form of a data file's values, made once at load: building an object only copies
// these into fields and turns object and component indexes into references.

namespace platform {

class GameObject;

// What one build has made so far: its objects and components, in template order.
struct BuildContext {
    std::vector<GameObject*> objects;
    std::vector<Component*> components;
};

// Where a value's indexes start in the build's lists: a template nested in another is laid
// out inside the outer one's lists, at an offset.
struct BuildOffsets {
    int object = 0;
    int component = 0;
};

class CompiledValue {
  public:
    virtual ~CompiledValue() = default;
    // Writes the value into `field` (memory of the value type it was compiled for).
    virtual void Assign(void* field, const BuildContext& context, BuildOffsets offsets) const = 0;
    // True when the value needs nothing of a build (no object or component references).
    virtual bool IsPlain() const { return false; }
};

using CompiledValuePtr = std::shared_ptr<const CompiledValue>;

// A value complete at load: a copy of it is assigned.
class StoredValue final : public CompiledValue {
  public:
    StoredValue(const ValueType& type, std::shared_ptr<void> value)
        : copyAssign_(type.copyAssign), value_(std::move(value)) {}
    void Assign(void* field, const BuildContext&, BuildOffsets) const override {
        copyAssign_(field, value_.get());
    }
    bool IsPlain() const override { return true; }

  private:
    void (*copyAssign_)(void*, const void*);
    std::shared_ptr<void> value_;
};

class ObjectRefValue final : public CompiledValue {
  public:
    explicit ObjectRefValue(int object) : object_(object) {}
    void Assign(void* field, const BuildContext& context, BuildOffsets offsets) const override;

  private:
    int object_;
};

class ComponentRefValue final : public CompiledValue {
  public:
    ComponentRefValue(const ValueType& type, int component)
        : setComponent_(type.setComponent), component_(component) {}
    void Assign(void* field, const BuildContext& context, BuildOffsets offsets) const override {
        setComponent_(field, context.components[offsets.component + component_]);
    }

  private:
    void (*setComponent_)(void*, Component*);
    int component_;
};

// A template reference back into a template that was still loading (a template naming itself,
// directly or through others). Held weakly so that templates do not keep each other alive; the
// cache holds it.
class WeakTemplateValue final : public CompiledValue {
  public:
    explicit WeakTemplateValue(std::weak_ptr<const Template> target) : target_(std::move(target)) {}
    void Assign(void* field, const BuildContext&, BuildOffsets) const override {
        *static_cast<TemplateRef*>(field) = target_.lock();
    }

  private:
    std::weak_ptr<const Template> target_;
};

class ListValue final : public CompiledValue {
  public:
    // `elements` may hold nullptr: that element keeps its default value.
    ListValue(const ValueType& type, std::vector<CompiledValuePtr> elements)
        : type_(&type), elements_(std::move(elements)) {}
    void Assign(void* field, const BuildContext& context, BuildOffsets offsets) const override;
    bool IsPlain() const override;

  private:
    const ValueType* type_;
    std::vector<CompiledValuePtr> elements_;
};

class StructValue final : public CompiledValue {
  public:
    using Fields = std::vector<std::pair<std::shared_ptr<const FieldInfo>, CompiledValuePtr>>;
    explicit StructValue(Fields fields) : fields_(std::move(fields)) {}
    void Assign(void* field, const BuildContext& context, BuildOffsets offsets) const override;
    bool IsPlain() const override;

  private:
    Fields fields_;
};

// One persistent listener: a method of a component, with a fixed argument (an object index
// when the argument is an object), or with the event's own argument.
struct CompiledListener {
    int component = 0;
    std::shared_ptr<const MethodInfo> method;
    Argument fixed;
    int objectArgument = -1;
    bool passEventArgument = false;
};

class EventValue final : public CompiledValue {
  public:
    EventValue(const ValueType& type, std::vector<CompiledListener> listeners)
        : addPersistent_(type.addPersistent), listeners_(std::move(listeners)) {}
    void Assign(void* field, const BuildContext& context, BuildOffsets offsets) const override;

  private:
    decltype(ValueType::addPersistent) addPersistent_;
    std::vector<CompiledListener> listeners_;
};

// A default value of `type` (for a StoredValue), deleted as its type deletes.
std::shared_ptr<void> NewValue(const ValueType& type);

// A value of `type` made at load from a value with IsPlain(), so that builds only copy it.
CompiledValuePtr Flatten(const ValueType& type, const CompiledValue& value);

}  // namespace platform
