#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/toolkit/graphics/text.h"
#include "widgets/mesh_effects/chained_mesh_effect.h"

namespace zib {

/// Outlines a text with a shader, which draws into one enlarged copy of each glyph. Colour and width travel in the
/// vertices, so all texts of a font share a material, whose shader the first of them chooses by the quality level.
///
/// A copy has the outline's colour, the glyph's corners in the atlas in uv1 and uv2, and (1, 0) in uv3. With shared
/// materials, a hundred times the width is added to uv2.x. Content may bring shaders of the same names, for which
/// the shared materials also hold "_FontTexelSize" and "_ScreenSizeInfo".
class ThickOutlineOpt final : public ChainedMeshEffect<kiln::MeshEffect> {
public:
    /// The screen for which the screen ratio is 1.
    static constexpr int SCREEN_WIDTH = 1080;
    static constexpr int SCREEN_HEIGHT = 1920;
    static constexpr std::string_view SHADER_NAME = "UI/ThickOutlineOpt";
    static constexpr std::string_view kBetterOutlineOptShaderName = "UI/BetterOutlineOpt";
    static constexpr std::string_view kBetterOutlineOptMediumShaderName = "UI/BetterOutlineOptMedium";
    static constexpr std::string_view kBetterOutlineOptHighShaderName = "UI/BetterOutlineOptHigh";

    static void Describe(kiln::Class<ThickOutlineOpt>& type);

    // These show at once; writing the fields shows with the text's next rebuild.
    void SetEffectColor(kiln::Color color);
    void SetEffectWidth(int width);

    void RunModifyMesh(kiln::VertexHelper& vh) override;

    /// Writes the screen ratio to that material; without one, to all shared ones if the screen has changed.
    static void OnCheckScreenSize(kiln::Material* forceUpdateMat);

    /// Off, each outline has a material of its own, with the shader `SHADER_NAME`.
    static inline bool UseBetterOutlineOpt = true;
    /// Off, colour and width are written only to a material with the shader `SHADER_NAME`.
    static inline bool DisableCheckShader = true;
    static inline auto& SharedFontMaterials =
        *new std::unordered_map<kiln::Handle<kiln::Font>, kiln::Ref<kiln::Material>>();

    kiln::Color OutlineColor = kiln::Color::White();
    int OutlineWidth = 0;          ///< In canvas units; 0 for no outline.
    bool NotReduceEffect = false;  ///< Whatever the quality level, keeps the width and takes the plainest shader.

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    const kiln::Handle<kiln::Text>& FindText();
    void UpdateQualityLevel();
    void AddMaterial();
    void TryGetSharedMaterial();
    kiln::Ref<kiln::Material> MakeSharedMaterial() const;
    void OnMaterialChange();
    void _RefreshMaterialProperty();
    void ShowChange();

    static void RegisterFontTextureRebuiltEvent();
    static void OnFontTextureRebuiltEvent(kiln::Font& font);

    std::string_view m_SelectShaderName = kBetterOutlineOptShaderName;
    bool m_QualityLevelUpdated = false;
    kiln::Handle<kiln::Text> _text;
    kiln::Handle<kiln::Font> _font;
    kiln::Ref<kiln::Material> _material;
    bool m_OwnsMaterial = false;
};

}  // namespace zib
