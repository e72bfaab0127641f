#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/shader.h"

namespace kiln {

/// A shader with values for its inputs. Draws read it as it is at that moment, so a write needs no rebuild to show.
///
/// Any name may be set. Reading gives what was set, or else the shader's default, or else zero.
class Material final : public Asset, public PropertyBlock {
public:
    static constexpr int kDefaultQueue = 3000;

    static void Describe(Class<Material>& type);

    /// Without a shader it draws nothing.
    explicit Material(Ref<Shader> shader = {});

    /// The one shared material of a built-in shader, such as "UI/Default".
    static const Ref<Material>& Builtin(std::string_view shaderName);

    Ref<Material> Copy() const;

    const Ref<Shader>& GetShader() const { return m_Shader; }
    void SetShader(Ref<Shader> shader) { m_Shader = std::move(shader); }
    /// Among renderers of one sorting layer and order, the lower queue is drawn first.
    int RenderQueue() const { return m_RenderQueue; }
    void SetRenderQueue(int queue) { m_RenderQueue = queue; }
    /// True for what the shader declares.
    bool HasProperty(PropertyId id) const;

    Vector4 GetVector(PropertyId id) const;
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    int GetInt(PropertyId id) const { return Truncate(GetFloat(id)); }
    Color GetColor(PropertyId id) const;
    Ref<Texture> GetTexture(PropertyId id) const;
    Vector2 GetTextureScale(PropertyId id) const;
    Vector2 GetTextureOffset(PropertyId id) const;
    /// The identity when neither the material nor the shader has one.
    Matrix4 GetMatrix(PropertyId id) const;

    Color MainColor() const { return GetColor(PropertyId::MainColor()); }
    void SetMainColor(Color color) { SetColor(PropertyId::MainColor(), color); }
    Ref<Texture> MainTexture() const { return GetTexture(PropertyId::MainTexture()); }
    void SetMainTexture(Ref<Texture> texture) { SetTexture(PropertyId::MainTexture(), std::move(texture)); }

    void SetKeyword(std::string_view keyword, bool enabled);
    void EnableKeyword(std::string_view keyword) { SetKeyword(keyword, true); }
    void DisableKeyword(std::string_view keyword) { SetKeyword(keyword, false); }
    bool IsKeywordEnabled(std::string_view keyword) const;

    /// Adds the shader, the queue, the keywords and every value.
    void AddTo(Fingerprint& fingerprint) const;

private:
    /// Takes over the values that a content file gave.
    void AdoptAuthored();

    Ref<Shader> m_Shader;
    std::vector<std::string> m_Keywords;
    int m_RenderQueue = kDefaultQueue;

    // As authored; empty once loaded.
    std::string m_ShaderName;
    std::map<std::string, float> m_Floats;
    std::map<std::string, Color> m_Colors;
    std::map<std::string, Vector4> m_AuthoredVectors;
    std::map<std::string, TextureSlot> m_AuthoredTextures;
};

}  // namespace kiln
