/*
 * Outlines text through one material that all these outlines share, so whatever differs between
 * texts has to travel in the vertices. Waking puts the material on the text and asks the canvas
 * for the extra vertex channels. Each run of the chain then adds the copies, packs alpha and width
 * into their tangents and refreshes what the material knows of atlas and screen. The shadow class
 * works apart from this and only marks the copies its base has made.
 */
#include "widgets/mesh_effects/outline_opt.h"

#include "platform/device/screen.h"
#include "platform/toolkit/canvas/canvas.h"
#include "widgets/mesh_effects/outline_mesh.h"

namespace zib {
namespace {

using namespace kiln;

// The last screen size asked for and its ratio. One entry is enough, as every outline asks for the
// same screen.
struct RatioCache {
    int _cachedWidth = 0;
    int _cachedHeight = 0;
    float _cachedWidthRatio = 0;
    float _cachedHeightRatio = 0;
};

RatioCache s_Ratio;

}  // namespace

// Takes the smaller of the two ratios. The reference is about 1.78 wide for its height: a 1440 by
// 1080 screen is narrower, so its width decides and gives 0.75, while 2400 by 1080 is wider, so
// its height decides and gives 1.
float OutlineOpt::RetriveCacheRatio(int width, int height) {
    if (width == s_Ratio._cachedWidth && height == s_Ratio._cachedHeight) return s_Ratio._cachedWidthRatio;
    const float reference = static_cast<float>(SCREEN_WIDTH) / SCREEN_HEIGHT;
    const float ratio = reference >= static_cast<float>(width) / static_cast<float>(height)
                            ? static_cast<float>(width) / SCREEN_WIDTH
                            : static_cast<float>(height) / SCREEN_HEIGHT;
    s_Ratio = {width, height, ratio, ratio};
    return ratio;
}

// The colour is baked into the copies' vertices, so it is the mesh rebuild that shows it; the
// material refresh writes no colour. Setting the same colour again costs no rebuild.
void OutlineOpt::SetEffectColor(Color color) {
    if (std::exchange(OutlineColor, color) == color) return;
    _RefreshMaterialProperty();
    SetVerticesDirty();
}

// Only a found text is remembered; while there is none, each call searches again.
const Handle<Text>& OutlineOpt::FindText() {
    if (!_text) _text = GetComponent<Text>();
    return _text;
}

// A text without a material or shader keeps what it has, but the canvas is still asked for the
// channels. The tangent is among them because RunModifyMesh sends alpha and width through it.
void OutlineOpt::AddMaterial() {
    if (!FindText()) return;
    const Ref<Material> present = _text->GetMaterial();
    if (present && present->GetShader()) {
        // Made by the first outline that finds the shader. If the shader is not found, the
        // reference stays null and the next outline to wake tries again.
        if (!_material) {
            if (const Ref<Shader> shader = Shader::Find(SHADER_NAME)) _material = Make<Material>(shader);
        }
        if (_material) _text->SetMaterial(_material);
    }
    if (const Handle<Canvas> canvas = _text->GetCanvas()) {
        canvas->AddShaderChannels(ShaderChannels::TexCoord1 | ShaderChannels::TexCoord2 | ShaderChannels::TexCoord3 |
                                  ShaderChannels::Tangent);
    }
}

void OutlineOpt::RunModifyMesh(VertexHelper& vh) {
    if (!IsActiveAndEnabled()) return;
    // Must be read before the copies are added. The stream has one vertex for each index, so a
    // quad of 4 vertices and 6 indices gives 6 copied vertices, followed by 6 of the glyph itself.
    const int glyphVertices = vh.IndexCount();
    AddOutlineCopies(vh, {.color = Color32::From(OutlineColor),
                          .width = static_cast<float>(OutlineWidth),
                          .carriesWidth = false,
                          .fadesWithGlyph = false});
    // The copies keep the outline's own alpha, so the text's alpha goes to the shader separately;
    // without a text it counts as 1.
    const float alpha = FindText() ? _text->GetColor().a : 1;
    for (Vertex& copy : vh.Vertices().first(glyphVertices)) copy.tangent = {0, 0, alpha, OutlineWidth};
    _RefreshMaterialProperty();
}

// Starts from the material the text has now rather than from the shared one, so a text that was
// given another shader is left alone. Without an atlas that has a size, the old values stay.
void OutlineOpt::_RefreshMaterialProperty() {
    if (IsDestroyed() || !FindText()) return;
    const Ref<Material> material = _text->GetMaterial();
    if (!material || !material->GetShader() || material->GetShader()->Name() != SHADER_NAME) return;
    const Ref<Font>& font = _text->GetFont();
    const Handle<Texture2D> atlas = font ? font->GetTexture() : nullptr;
    if (!atlas || atlas->Width() <= 0 || atlas->Height() <= 0) return;
    const Vector2 screen = Screen::Size();
    const float ratio = RetriveCacheRatio(RoundToInt(screen.x), RoundToInt(screen.y));
    material->SetVector("_FontTex_PixelSize", {atlas->TexelSize(), ratio, ratio});
}

// Relies on the base putting its copies before the mesh it was given: 12 vertices become 24, and
// the first 12 are marked. When an outline ran earlier, its copies are shadowed and marked along
// with the glyphs.
void OutlineOptShadow::ModifyMesh(VertexHelper& vh) {
    Shadow::ModifyMesh(vh);
    if (vh.VertexCount() < 2) return;
    for (Vertex& copy : vh.Vertices().first(vh.Vertices().size() / 2)) copy.uv3.y = 1;
}

void OutlineOpt::Describe(Class<OutlineOpt>& type) {
    DescribeLink(type);
    type.Summary(
            "The older shader outline: one enlarged copy of each glyph behind it, and one material for every text that "
            "has one. A copy has the outline's colour as it is, the glyph's corners in the atlas in uv1 and uv2, (1, "
            "0) in uv3, and (0, 0, the text's alpha, the width) as its tangent. The material holds "
            "\"_FontTex_PixelSize\": the atlas's texel size and the screen ratio, written by the text rebuilt last.")
        .StoredField("OutlineColor", &OutlineOpt::OutlineColor)
        .Doc("The outline's colour, shown with the text's next rebuild.")
        .StoredField("OutlineWidth", &OutlineOpt::OutlineWidth)
        .Doc("In canvas units; 0 still makes copies.")
        .Property("effectColor", &OutlineOpt::EffectColor, &OutlineOpt::SetEffectColor)
        .Doc("The outline's colour; setting it shows at once.")
        .Static("RetriveCacheRatio", &OutlineOpt::RetriveCacheRatio)
        .Doc("How much larger than the reference screen a screen is, along the axis on which it has less room.",
             {"width", "height"});
}

void OutlineOptShadow::Describe(Class<OutlineOptShadow>& type) {
    type.Summary(
        "The toolkit's shadow, with its copies marked in uv3.y for the outline shader. It runs in component order, "
        "outside the chain.");
}

// The parent named here is the toolkit's class, although the C++ base is the ChainedMeshEffect
// template around it.
KILN_CLASS(OutlineOpt, MeshEffect);
KILN_CLASS(OutlineOptShadow, Shadow);

}  // namespace zib
