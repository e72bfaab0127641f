/*
 * Copies stored fields from one object to another and resolves '@' references through the asset
 * source. The copier walks each field's shape recursively, rebuilding lists, maps and larger
 * records piece by piece and assigning other plain values whole. Originals and their copies are
 * kept in one table for the whole run, so pairs known beforehand have to be entered before the
 * fields that refer to them are copied.
 */
#include "platform/reflect/content.h"

#include "platform/base/asset.h"
#include "platform/base/ordered_map.h"

namespace kiln {

Ref<Object> Reading::Resolve(std::string_view reference, const TypeInfo& type) {
    if (!reference.starts_with('@')) throw ArgumentError("\"{0}\" is not a reference that can stand here", reference);
    return m_Assets ? m_Assets(reference.substr(1), type) : nullptr;
}

void Copier::CopyRecord(const TypeInfo& type, void* from, void* to) {
    type.BeforeStore(from);
    for (const Member* field : type.StoredFields()) Copy(*field->shape, field->AddressIn(from), field->AddressIn(to));
    type.AfterLoad(to);
}

void Copier::Copy(const Shape& shape, void* from, void* to) {
    using enum Shape::Form;
    if (shape.form == Reference) {
        CopyReference(shape, *static_cast<kiln::Reference*>(from), *static_cast<kiln::Reference*>(to));
    } else if (shape.form == Record && !shape.isSmall) {
        CopyRecord(shape.type(), from, to);
    } else if (shape.list) {
        shape.list->erase(to, 0, shape.list->size(to));
        for (size_t i = 0, count = shape.list->size(from); i < count; ++i) {
            Copy(*shape.element, shape.list->at(from, i), shape.list->insert(to, i));
        }
    } else if (shape.map) {
        shape.assign(to, Temporary(shape).Address());
        shape.map->ForEach(from, [&](const void* key, void* value) {
            const Temporary copiedKey(*shape.key);
            Copy(*shape.key, const_cast<void*>(key), copiedKey.Address());
            Copy(*shape.element, value, shape.map->emplace(to, copiedKey.Address()));
        });
    } else {
        shape.assign(to, from);
    }
}

void Copier::CopyReference(const Shape& shape, const Reference& from, Reference& to) {
    Object* const original = from.GetObject();
    if (Object** const copy = FindIn(m_Copies, original)) {
        return ReferenceAccess::Assign(to, shape.isOwning, Handle<Object>(*copy));
    }
    // An original already paired was handled above. What remains is copied only if this field owns
    // it and it is neither an asset nor declared shared; otherwise both sides refer to the same
    // object.
    const bool isOwned = shape.isOwning && original && !dynamic_cast<Asset*>(original) && !m_IsShared(*original);
    if (!isOwned || !TypeInfo::Of(from).CanCreate()) return ReferenceAccess::Assign(to, shape.isOwning, from);

    const Ref<Object> copy = TypeInfo::Of(from).Create();
    // Paired before its fields are copied, so that a reference leading back to the original finds
    // this copy instead of recursing without end.
    Pair(*original, *copy);
    CopyFields(*original, *copy);
    ReferenceAccess::Assign(to, true, copy);
}

}  // namespace kiln
