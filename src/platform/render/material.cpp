#include "platform/render/material.h"

#include <algorithm>

#include "platform/base/immortal.h"
#include "platform/base/strings.h"
#include "platform/reflect/class.h"

namespace kiln {
namespace {

struct Builtins {
    TextMap<Ref<Material>> byShader;
};

}  // namespace

Material::Material(Ref<Shader> shader) : m_Shader(std::move(shader)) {
    if (m_Shader) SetName(m_Shader->Name());
}

const Ref<Material>& Material::Builtin(std::string_view shaderName) {
    auto& materials = Immortal<Builtins>().byShader;
    auto found = materials.find(shaderName);
    if (found == materials.end()) found = materials.emplace(shaderName, nullptr).first;
    Ref<Material>& material = found->second;
    if (!material) material = Make<Material>();
    // Content may have replaced the shader, and then been unloaded.
    if (!material->m_Shader) {
        material->SetShader(Shader::Find(shaderName));
        material->SetName(found->first);
    }
    return material;
}

Ref<Material> Material::Copy() const {
    Ref<Material> copy = Make<Material>(m_Shader);
    static_cast<PropertyBlock&>(*copy) = *this;
    copy->m_Keywords = m_Keywords;
    copy->m_RenderQueue = m_RenderQueue;
    copy->SetName(Name());
    return copy;
}

bool Material::HasProperty(PropertyId id) const {
    return m_Shader && (m_Shader->Defaults().FindVector(id) || m_Shader->Defaults().FindTexture(id));
}

Vector4 Material::GetVector(PropertyId id) const {
    const Vector4* value = FindVector(id);
    if (!value && m_Shader) value = m_Shader->Defaults().FindVector(id);
    return value ? *value : Vector4();
}

Matrix4 Material::GetMatrix(PropertyId id) const {
    const Matrix4* value = FindMatrix(id);
    if (!value && m_Shader) value = m_Shader->Defaults().FindMatrix(id);
    return value ? *value : Matrix4();
}

Color Material::GetColor(PropertyId id) const {
    const Vector4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

Ref<Texture> Material::GetTexture(PropertyId id) const {
    const TextureSlot* const slot = FindTexture(id);
    return slot ? slot->texture : nullptr;
}

Vector2 Material::GetTextureScale(PropertyId id) const {
    const TextureSlot* const slot = FindTexture(id);
    return slot ? slot->scale : Vector2(1);
}

Vector2 Material::GetTextureOffset(PropertyId id) const {
    const TextureSlot* const slot = FindTexture(id);
    return slot ? slot->offset : Vector2();
}

void Material::AddTo(Fingerprint& fingerprint) const {
    fingerprint.Add(m_Shader.InstanceId()).Add(m_RenderQueue);
    for (const std::string& keyword : m_Keywords) fingerprint.Add(keyword);
    PropertyBlock::AddTo(fingerprint);
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    if (!enabled) {
        std::erase(m_Keywords, keyword);
    } else if (!IsKeywordEnabled(keyword)) {
        m_Keywords.emplace_back(keyword);
    }
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::ranges::find(m_Keywords, keyword) != m_Keywords.end();
}

void Material::AdoptAuthored() {
    if (const std::string name = std::exchange(m_ShaderName, {}); !name.empty()) {
        m_Shader = Shader::Find(name);
        if (!m_Shader) throw ArgumentError("shaderName: there is no shader \"{0}\"", name);
    }
    for (const auto& [name, value] : std::exchange(m_Floats, {})) SetFloat(name, value);
    for (const auto& [name, value] : std::exchange(m_Colors, {})) SetColor(name, value);
    for (const auto& [name, value] : std::exchange(m_AuthoredVectors, {})) SetVector(name, value);
    for (const auto& [name, slot] : std::exchange(m_AuthoredTextures, {})) {
        SetTexture(name, slot.texture);
        SetTextureScale(name, slot.scale);
        SetTextureOffset(name, slot.offset);
    }
}

void Material::Describe(Class<Material>& type) {
    type.Summary(
            "A shader with values for its inputs. Draws read it as it is at that moment, so a write needs no rebuild "
            "to show.")
        .StoredField("shader", &Material::m_Shader)
        .Doc("The `Shader` it draws with; without one it draws nothing.")
        .StoredField("renderQueue", &Material::m_RenderQueue)
        .Doc("Among renderers of one sorting layer and order, the lower queue draws first.")
        .Stored("shaderName", &Material::m_ShaderName)
        .Stored("keywords", &Material::m_Keywords)
        .Stored("floats", &Material::m_Floats)
        .Stored("colors", &Material::m_Colors)
        .Stored("vectors", &Material::m_AuthoredVectors)
        .Stored("textures", &Material::m_AuthoredTextures)
        .AfterLoad(&Material::AdoptAuthored)
        .Constructor<Ref<Shader>>()
        .Doc("A material of that shader, with the shader's defaults.", {"shader"})
        .Factory([](const Material& original) { return original.Copy(); })
        .Doc("A copy of `original`, with properties of its own.", {"original"})
        .Property("color", &Material::MainColor, &Material::SetMainColor)
        .Doc("The main colour, \"_Color\".")
        .Property("mainTexture", &Material::MainTexture, &Material::SetMainTexture)
        .Doc("The main texture, \"_MainTex\".")
        .Method("HasProperty", &Material::HasProperty)
        .Doc("True for what the shader declares.", {"id"})
        .Method("GetFloat", &Material::GetFloat)
        .Doc(
            "The number set for that property, or the shader's default, or 0. The property is its name or its "
            "`Shader.PropertyToID`.",
            {"id"})
        .Method("SetFloat", &Material::SetFloat)
        .Doc("Sets a number for that property, by name or id.", {"id", "value"})
        .Method("GetInt", &Material::GetInt)
        .Doc("The property's number, truncated to an integer.", {"id"})
        .Method("SetInt", &Material::SetInt)
        .Doc("Sets a whole number for that property, by name or id.", {"id", "value"})
        .Method("GetColor", &Material::GetColor)
        .Doc("The `Color` set for that property, or the shader's default, or clear black.", {"id"})
        .Method("SetColor", &Material::SetColor)
        .Doc("Sets a colour for that property, by name or id.", {"id", "value"})
        .Method("GetVector", &Material::GetVector)
        .Doc("The `Vector4` set for that property, or the shader's default, or zero.", {"id"})
        .Method("SetVector", &Material::SetVector)
        .Doc("Sets four numbers for that property, by name or id.", {"id", "value"})
        .Method("GetTexture", &Material::GetTexture)
        .Doc("The `Texture` set for that property, or the shader's default; nil for none.", {"id"})
        .Method("SetTexture", &Material::SetTexture)
        .Doc("Sets a texture for that property; nil takes it away.", {"id", "texture"})
        .Method("GetTextureScale", &Material::GetTextureScale)
        .Doc("How often the property's texture repeats across a mesh, as a `Vector2`; (1, 1) unless set.", {"id"})
        .Method("SetTextureScale", &Material::SetTextureScale)
        .Doc("Sets how often the property's texture repeats.", {"id", "scale"})
        .Method("GetTextureOffset", &Material::GetTextureOffset)
        .Doc("How far the property's texture is shifted, in its own size, as a `Vector2`.", {"id"})
        .Method("SetTextureOffset", &Material::SetTextureOffset)
        .Doc("Sets how far the property's texture is shifted.", {"id", "offset"})
        .Method("EnableKeyword", &Material::EnableKeyword)
        .Doc("Turns on a keyword of the shader, which picks the variant that draws.", {"keyword"})
        .Method("DisableKeyword", &Material::DisableKeyword)
        .Doc("Turns off a keyword of the shader.", {"keyword"})
        .Method("IsKeywordEnabled", &Material::IsKeywordEnabled)
        .Doc("Whether that keyword is on.", {"keyword"});
}

KILN_CLASS(Material, Asset);

}  // namespace kiln
