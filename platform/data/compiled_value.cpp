/*
 * Writes checked values into the fields of a copy, turning stored indexes into pointers from the
 * build's own lists. Lists and structs hand the same context and offsets down to their parts, so
 * an index deep inside resolves like one at the top. Flatten runs Assign once with an empty
 * context and keeps the result for copying, so it needs a value whose IsPlain() is true.
 */
#include "platform/data/compiled_value.hpp"

#include "platform/engine/game_object.hpp"

namespace platform {

// With offsets.object 5 and object_ 2 the field refers to context.objects[7].
void ObjectRefValue::Assign(void* field, const BuildContext& context, BuildOffsets offsets) const {
    *static_cast<Ref<GameObject>*>(field) = context.objects[offsets.object + object_];
}

void ListValue::Assign(void* field, const BuildContext& context, BuildOffsets offsets) const {
    // Without this shrink, elements already in the field would survive the second resize, and a
    // null entry would leave their old content in place.
    type_->resize(field, 0);  // every element starts from its default
    type_->resize(field, elements_.size());
    for (std::size_t i = 0; i < elements_.size(); ++i)
        if (elements_[i]) elements_[i]->Assign(type_->at(field, i), context, offsets);
}

bool ListValue::IsPlain() const {
    for (const auto& element : elements_)
        if (element && !element->IsPlain()) return false;
    return true;
}

void StructValue::Assign(void* field, const BuildContext& context, BuildOffsets offsets) const {
    for (const auto& [info, value] : fields_) value->Assign(info->address(field), context, offsets);
}

bool StructValue::IsPlain() const {
    for (const auto& entry : fields_)
        if (!entry.second->IsPlain()) return false;
    return true;
}

void EventValue::Assign(void* field, const BuildContext& context, BuildOffsets offsets) const {
    for (const CompiledListener& listener : listeners_) {
        // A copy, since it is moved from below while the listener itself serves later builds too.
        Argument argument = listener.fixed;
        if (listener.objectArgument >= 0)
            argument = Ref<GameObject>(context.objects[offsets.object + listener.objectArgument]);
        addPersistent_(field, context.components[offsets.component + listener.component],
                       listener.method, std::move(argument), listener.passEventArgument);
    }
}

std::shared_ptr<void> NewValue(const ValueType& type) {
    return std::shared_ptr<void>(type.newValue(), type.deleteValue);
}

CompiledValuePtr Flatten(const ValueType& type, const CompiledValue& value) {
    std::shared_ptr<void> stored = NewValue(type);
    value.Assign(stored.get(), BuildContext{}, BuildOffsets{});
    return std::make_shared<StoredValue>(type, std::move(stored));
}

}  // namespace platform
