#include "platform/render/property_block.h"

#include <mutex>

#include "platform/base/immortal.h"
#include "platform/base/strings.h"
#include "platform/reflect/class.h"

namespace kiln {
namespace {

struct Names {
    std::mutex mutex;
    TextMap<int> numbers;
};

/// A material has a handful of values, which a walk finds faster than a map would.
template <class List>
auto* FindValue(List& values, PropertyId id) {
    const auto found = std::ranges::find_if(values, [id](const auto& entry) { return entry.first == id; });
    return found == values.end() ? nullptr : &found->second;
}

template <class T>
T& EditValue(std::vector<std::pair<PropertyId, T>>& values, PropertyId id) {
    T* const found = FindValue(values, id);
    return found ? *found : values.emplace_back(id, T()).second;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
    if (name.empty()) return;
    auto& [mutex, numbers] = Immortal<Names>();
    const std::scoped_lock lock(mutex);
    auto found = numbers.find(name);
    if (found == numbers.end()) found = numbers.emplace(name, static_cast<int>(numbers.size()) + 1).first;
    m_Number = found->second;
}

PropertyId PropertyId::MainTexture() {
    static const PropertyId id("_MainTex");
    return id;
}

PropertyId PropertyId::MainColor() {
    static const PropertyId id("_Color");
    return id;
}

Value Crossing<PropertyId>::ToValue(const PropertyId& id) {
    return id.Number();
}

PropertyId Crossing<PropertyId>::FromValue(const Value& value) {
    if (value.IsText()) return value.Text();
    PropertyId id;
    id.m_Number = value.As<int>();
    return id;
}

Fit Crossing<PropertyId>::Fits(const Value& value) {
    return value.IsText() || value.IsInteger() ? Fit::Exact : Fit::None;
}

void PropertyBlock::SetVector(PropertyId id, Vector4 value) {
    EditValue(m_Vectors, id) = value;
}

void PropertyBlock::SetMatrix(PropertyId id, const Matrix4& value) {
    EditValue(m_Matrices, id) = value;
}

PropertyBlock::TextureSlot& PropertyBlock::EditSlot(PropertyId id) {
    return EditValue(m_Textures, id);
}

void PropertyBlock::AddTo(Fingerprint& fingerprint) const {
    fingerprint.AddAll(std::span<const std::pair<PropertyId, Vector4>>(m_Vectors));
    fingerprint.AddAll(std::span<const std::pair<PropertyId, Matrix4>>(m_Matrices));
    for (const auto& [id, slot] : m_Textures) {
        fingerprint.Add(id).Add(slot.scale).Add(slot.offset).Add(slot.texture.InstanceId());
        if (slot.texture) fingerprint.Add(slot.texture->Version());
    }
}

const Vector4* PropertyBlock::FindVector(PropertyId id) const {
    return FindValue(m_Vectors, id);
}

const PropertyBlock::TextureSlot* PropertyBlock::FindTexture(PropertyId id) const {
    return FindValue(m_Textures, id);
}

const Matrix4* PropertyBlock::FindMatrix(PropertyId id) const {
    return FindValue(m_Matrices, id);
}

void PropertyBlock::TextureSlot::Describe(Class<TextureSlot>& type) {
    type.Stored("texture", &TextureSlot::texture)
        .Stored("scale", &TextureSlot::scale)
        .Stored("offset", &TextureSlot::offset);
}

KILN_CLASS(PropertyBlock::TextureSlot);
KILN_SUMMARY(PropertyBlock::TextureSlot, "A texture that a property block sets on a material's property.");

}  // namespace kiln
