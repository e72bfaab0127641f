#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/bytes/fingerprint.h"
#include "platform/reflect/shape.h"
#include "platform/render/texture.h"

namespace kiln {

/// The name of a shader's input, as a number above 0. Texts convert to it; keep one where a lookup a frame is too many.
class PropertyId {
public:
    PropertyId() = default;
    PropertyId(std::string_view name);
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}

    static PropertyId MainTexture();  ///< "_MainTex"
    static PropertyId MainColor();    ///< "_Color"

    /// 0 for an id made without a name.
    int Number() const { return m_Number; }
    bool operator==(const PropertyId&) const = default;

private:
    friend struct Crossing<PropertyId>;

    int m_Number = 0;
};

/// A script gives the name, or the number that `Shader.PropertyToID` gave it.
template <>
struct Crossing<PropertyId> {
    static constexpr std::string_view kName = "property name";
    static Value ToValue(const PropertyId& id);
    static PropertyId FromValue(const Value& value);
    static Fit Fits(const Value& value);
};

/// Values for a shader's inputs, by name. Every number, colour and vector is held as four floats; a `mat4` is held
/// apart.
class PropertyBlock {
public:
    struct TextureSlot {
        static void Describe(Class<TextureSlot>& type);

        Ref<Texture> texture;
        Vector2 scale{1};
        Vector2 offset;
    };

    void SetVector(PropertyId id, Vector4 value);
    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
    void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetColor(PropertyId id, Color value) { SetVector(id, {value.r, value.g, value.b, value.a}); }
    void SetTexture(PropertyId id, Ref<Texture> texture) { EditSlot(id).texture = std::move(texture); }
    void SetTextureScale(PropertyId id, Vector2 scale) { EditSlot(id).scale = scale; }
    void SetTextureOffset(PropertyId id, Vector2 offset) { EditSlot(id).offset = offset; }
    void SetMatrix(PropertyId id, const Matrix4& value);

    // Null when it has not been set.
    const Vector4* FindVector(PropertyId id) const;
    const TextureSlot* FindTexture(PropertyId id) const;
    const Matrix4* FindMatrix(PropertyId id) const;

    bool IsEmpty() const { return m_Vectors.empty() && m_Textures.empty() && m_Matrices.empty(); }
    /// Adds every value that a draw reads, with the versions of the textures.
    void AddTo(Fingerprint& fingerprint) const;

private:
    TextureSlot& EditSlot(PropertyId id);

    std::vector<std::pair<PropertyId, Vector4>> m_Vectors;
    std::vector<std::pair<PropertyId, TextureSlot>> m_Textures;
    std::vector<std::pair<PropertyId, Matrix4>> m_Matrices;
};

}  // namespace kiln
