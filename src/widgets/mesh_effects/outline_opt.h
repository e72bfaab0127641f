#pragma once

#include <string_view>

#include "platform/toolkit/graphics/shadow.h"
#include "platform/toolkit/graphics/text.h"
#include "widgets/mesh_effects/chained_mesh_effect.h"

namespace zib {

/// The older shader outline: one enlarged copy of each glyph behind it, and one material for every text that has one.
/// A copy has the outline's colour as it is, the glyph's corners in the atlas in uv1 and uv2, (1, 0) in uv3, and
/// (0, 0, the text's alpha, the width) as its tangent. The material holds "_FontTex_PixelSize": the atlas's texel
/// size and the screen ratio, written by the text rebuilt last.
class OutlineOpt final : public ChainedMeshEffect<kiln::MeshEffect> {
public:
    static constexpr std::string_view SHADER_NAME = "UI/OutlineOpt";
    /// The landscape screen for which the screen ratio is 1.
    static constexpr int SCREEN_WIDTH = 1920;
    static constexpr int SCREEN_HEIGHT = 1080;

    static void Describe(kiln::Class<OutlineOpt>& type);

    /// How much larger than the reference screen a screen is, along the axis on which it has less room.
    static float RetriveCacheRatio(int width, int height);
    /// The one material of every outline; null until an outline woke on a text with a material.
    static const kiln::Ref<kiln::Material>& SharedMaterial() { return _material; }

    kiln::Color EffectColor() const { return OutlineColor; }
    /// Shows at once.
    void SetEffectColor(kiln::Color color);

    void RunModifyMesh(kiln::VertexHelper& vh) override;

    kiln::Color OutlineColor = kiln::Color::White();
    int OutlineWidth = 0;  ///< In canvas units; 0 still makes copies.

private:
    void OnWake() override { AddMaterial(); }

    const kiln::Handle<kiln::Text>& FindText();
    void AddMaterial();
    void _RefreshMaterialProperty();

    static inline auto& _material = *new kiln::Ref<kiln::Material>();
    kiln::Handle<kiln::Text> _text;
};

/// The toolkit's shadow, with its copies marked in uv3.y for the outline shader. It runs in component order, outside
/// the chain.
class OutlineOptShadow final : public kiln::Shadow {
public:
    static void Describe(kiln::Class<OutlineOptShadow>& type);

    void ModifyMesh(kiln::VertexHelper& vh) override;
};

}  // namespace zib
