/*
 * Outlines text in one of two modes, chosen by UseBetterOutlineOpt. In the shared mode, texts of a
 * font use one material from SharedFontMaterials, and each copy carries its colour and width; in
 * the other, each outline makes, fills and destroys its own material. The quality level can lower
 * the width or pick another shader, so it is consulted before either is used. While enabled in the
 * shared mode, an outline follows its text's font and changes material with it, and static
 * listeners keep atlas and screen values current.
 */
#include "widgets/mesh_effects/thick_outline_opt.h"

#include "core/log/debugger.h"
#include "core/quality/quality_manager.h"
#include "platform/base/ordered_map.h"
#include "platform/device/screen.h"
#include "platform/toolkit/canvas/canvas.h"
#include "widgets/mesh_effects/outline_mesh.h"

namespace zib {
namespace {

using namespace kiln;

constexpr float kWidestScaledScreen = 1.5f;

// No screen has a negative size, so the first check always counts as a change.
Vector2 s_WrittenScreen{-1};

// True for any screen more than one and a half times as wide as it is high, such as 1920 by 1080.
bool IsPad() {
    return Screen::Size().x / Screen::Size().y > kWidestScaledScreen;
}

/// How much larger than the reference screen the screen is, along the axis on which it has less room.
float ScreenRatio() {
    // A 720 by 1280 screen gives 0.67 on both axes. One of 1080 by 2340 gives 1 and 1.22, of which
    // the smaller, 1, is used.
    const Vector2 ratios = Screen::Size() / Vector2(ThickOutlineOpt::SCREEN_WIDTH, ThickOutlineOpt::SCREEN_HEIGHT);
    return IsPad() ? 1 : std::min(ratios.x, ratios.y);
}

// Expects a font that already has its texture.
void WriteTexelSize(Material& material, Font& font) {
    const Texture& atlas = *font.GetTexture();
    material.SetVector("_FontTexelSize", {atlas.TexelSize(), atlas.Size()});
}

}  // namespace

void ThickOutlineOpt::SetEffectColor(Color color) {
    if (std::exchange(OutlineColor, color) != color) ShowChange();
}

void ThickOutlineOpt::SetEffectWidth(int width) {
    if (std::exchange(OutlineWidth, width) != width) ShowChange();
}

// Both steps are needed: a material of its own takes colour and width as properties, while the
// copies hold them in their vertices.
void ThickOutlineOpt::ShowChange() {
    _RefreshMaterialProperty();
    SetVerticesDirty();
}

void ThickOutlineOpt::RunModifyMesh(VertexHelper& vh) {
    if (!IsActiveAndEnabled() || OutlineWidth == 0) return;
    // Has to come before the copies are made, as it may lower the width they are grown by.
    UpdateQualityLevel();
    AddOutlineCopies(vh, {Color32::From(OutlineColor), static_cast<float>(OutlineWidth), UseBetterOutlineOpt});
    // The fields can be written without a setter, so an outline with its own material passes them
    // on at every rebuild.
    if (!UseBetterOutlineOpt) _RefreshMaterialProperty();
    // The screen ratio only estimates how many of the atlas's texels make a unit; the text knows.
    if (_material && _text) _material->SetFloat("_TexelsPerUnit", _text->PixelsPerUnit());
}

// Asks again on each call until the manager reports, through its argument, that the level is
// known; from then on the choice stands. The width is lowered in the field itself, so the
// configured value is not kept.
void ThickOutlineOpt::UpdateQualityLevel() {
    if (m_QualityLevelUpdated || NotReduceEffect) return;
    const QualityLevel level = QualityManager::GetQualityLevel(m_QualityLevelUpdated);
    if (!m_QualityLevelUpdated) return;
    switch (level) {
        // A width of 1 or more is replaced by the lowest level's width, while 0 is not, so that a
        // text without an outline does not gain one. The result then passes through the same cap
        // as the low level, which also serves an unknown one.
        case QualityLevel::Lowest:
            if (OutlineWidth >= 1) OutlineWidth = QualityManager::LowestOutlineWidth;
            [[fallthrough]];
        case QualityLevel::Unknown:
        case QualityLevel::Low: OutlineWidth = std::min(OutlineWidth, QualityManager::LowOutlineWidth); break;
        // These levels leave the width alone. The name matters only to an outline that makes a
        // material later; one that finds a shared material takes it with the shader it has.
        case QualityLevel::Medium: m_SelectShaderName = kBetterOutlineOptMediumShaderName; break;
        case QualityLevel::High: m_SelectShaderName = kBetterOutlineOptHighShaderName; break;
    }
}

// Materials

const Handle<Text>& ThickOutlineOpt::FindText() {
    if (!_text) _text = GetComponent<Text>();
    return _text;
}

void ThickOutlineOpt::AddMaterial() {
    if (!FindText()) return;
    if (const Handle<Canvas> canvas = _text->GetCanvas()) {
        canvas->AddShaderChannels(ShaderChannels::TexCoord1 | ShaderChannels::TexCoord2 | ShaderChannels::TexCoord3);
    }
    // Without a material to replace, the text is left as it is. In the shared mode OnEnable tries
    // again, since _font is still null and OnMaterialChange sees a new font.
    const Ref<Material> present = _text->GetMaterial();
    if (!present || !present->GetShader()) return;
    if (UseBetterOutlineOpt) return TryGetSharedMaterial();
    _material = Make<Material>(Shader::Find(SHADER_NAME));
    // Tells OnDestroy that no other text uses this material.
    m_OwnsMaterial = true;
    _text->SetMaterial(_material);
}

void ThickOutlineOpt::TryGetSharedMaterial() {
    // Settles m_SelectShaderName before MakeSharedMaterial may read it.
    UpdateQualityLevel();
    if (IsDestroyed() || !FindText()) return;
    // Recorded before SetMaterial, so that a change event raised by that call finds the font
    // unchanged in OnMaterialChange and goes no further.
    _font = _text->GetFont();
    if (!_font) return;

    const Ref<Material>* const shared = FindIn(SharedFontMaterials, _font);
    // An entry whose material is null or gone counts as missing, so a font whose shader was not
    // found is tried again by the next outline.
    if (shared && *shared) {
        _material = *shared;
    } else {
        _material = MakeSharedMaterial();
        // Drops the entries of fonts that no longer exist, which nothing would look up again. It
        // runs only when a material is added, so the usual path stays a single lookup.
        std::erase_if(SharedFontMaterials, [](const auto& entry) { return !entry.first; });
        SharedFontMaterials[_font] = _material;
    }
    _text->SetMaterial(_material);
}

Ref<Material> ThickOutlineOpt::MakeSharedMaterial() const {
    const Ref<Shader> shader = Shader::Find(m_SelectShaderName);
    if (!shader) {
        Debugger::LogError("TryGetSharedMaterial shader is null");
        Debugger::LogError("TryGetSharedMaterial _material is null");
        return nullptr;
    }
    Ref<Material> material = Make<Material>(shader);
    WriteTexelSize(*material, *_font);
    // The new material is not in SharedFontMaterials yet, so a pass over the shared ones would
    // miss it; it is therefore handed over by itself.
    OnCheckScreenSize(material.Get());
    RegisterFontTextureRebuiltEvent();
    return material;
}

// The event comes for any change of the text's material, but only a new font matters here: the
// shared material describes the old font's atlas. When a text goes from one font to another, it
// gets the second font's material and is rebuilt.
void ThickOutlineOpt::OnMaterialChange() {
    if (!FindText() || !_text->GetFont() || _text->GetFont() == _font) return;
    TryGetSharedMaterial();
    if (_text && _text->GetMaterial()) ShowChange();
}

// The quality level comes first, so that the width written is the one already lowered.
void ThickOutlineOpt::_RefreshMaterialProperty() {
    UpdateQualityLevel();
    const Ref<Material> material = !IsDestroyed() && FindText() ? _text->GetMaterial() : nullptr;
    if (!material) return;
    if (!DisableCheckShader && !(material->GetShader() && material->GetShader()->Name() == SHADER_NAME)) return;
    material->SetColor("_OutlineColor", OutlineColor);
    material->SetInt("_OutlineWidth", OutlineWidth);
}

// One listener serves all outlines. It is a static function and is never removed, so it does not
// depend on the outline that happened to register it.
void ThickOutlineOpt::RegisterFontTextureRebuiltEvent() {
    static bool isRegistered = false;
    if (!std::exchange(isRegistered, true)) Font::TextureRebuilt().AddListener(&OnFontTextureRebuiltEvent);
}

// A rebuilt atlas may have another size, which would leave the texel size in the shared material
// stale. Fonts without a shared material are passed over.
void ThickOutlineOpt::OnFontTextureRebuiltEvent(Font& font) {
    const Ref<Material>* const shared = FindIn(SharedFontMaterials, Handle<Font>(font));
    if (shared && *shared) WriteTexelSize(**shared, font);
}

// The ratio is written only in the shared mode, even when a material is passed in. The exchange
// stores the present size and compares the one before it.
void ThickOutlineOpt::OnCheckScreenSize(Material* forceUpdateMat) {
    if (!UseBetterOutlineOpt) return;
    const bool hasChanged = std::exchange(s_WrittenScreen, Screen::Size()) != Screen::Size();
    const Vector4 info(ScreenRatio(), ScreenRatio(), 0, 0);
    if (forceUpdateMat) return forceUpdateMat->SetVector("_ScreenSizeInfo", info);
    if (!hasChanged) return;
    for (const auto& [font, material] : SharedFontMaterials) {
        if (material) material->SetVector("_ScreenSizeInfo", info);
    }
}

// Life cycle

void ThickOutlineOpt::OnWake() {
    AddMaterial();
}

void ThickOutlineOpt::OnEnable() {
    ChainedMeshEffect::OnEnable();
    if (!UseBetterOutlineOpt || !FindText()) return;
    _text->onMaterialDirty.AddListener(Bind(this, &ThickOutlineOpt::OnMaterialChange));
    // Catches up with a font that changed while the outline was disabled and not listening.
    OnMaterialChange();
}

void ThickOutlineOpt::OnDisable() {
    ChainedMeshEffect::OnDisable();
    // Done whatever the mode is now, so a listener added before UseBetterOutlineOpt was switched
    // off is still removed.
    if (_text) _text->onMaterialDirty.RemoveListener(Bind(this, &ThickOutlineOpt::OnMaterialChange));
}

// A shared material is only let go, as other texts of the font may be using it. One of its own is
// destroyed, and the text is released from it first, but only if the text has not been given
// another material meanwhile.
void ThickOutlineOpt::OnDestroy() {
    const Ref<Material> material = std::exchange(_material, nullptr);
    _font = nullptr;
    if (!m_OwnsMaterial) return;
    // With a destroyed material the text would not show at all.
    if (_text && _text->GetMaterial() == material) _text->SetMaterial(nullptr);
    Destroy(material);
}

void ThickOutlineOpt::Describe(Class<ThickOutlineOpt>& type) {
    using Self = ThickOutlineOpt;
    DescribeLink(type);
    type.Summary(
            "Outlines a text with a shader, which draws into one enlarged copy of each glyph. Colour and width travel "
            "in the vertices, so all texts of a font share a material, whose shader the first of them chooses by the "
            "quality level.")
        .StoredField("OutlineColor", &Self::OutlineColor)
        .Doc("The outline's colour, shown with the text's next rebuild.")
        .StoredField("OutlineWidth", &Self::OutlineWidth)
        .Doc("In canvas units; 0 for no outline.")
        .StoredField("NotReduceEffect", &Self::NotReduceEffect)
        .Doc("Whatever the quality level, keeps the width and takes the plainest shader.")
        .Property(
            "effectColor", [](const Self& self) { return self.OutlineColor; }, &Self::SetEffectColor)
        .Doc("The outline's colour; setting it shows at once.")
        .Property(
            "effectWidth", [](const Self& self) { return self.OutlineWidth; }, &Self::SetEffectWidth)
        .Doc("The outline's width, in pixels; setting it shows at once.")
        .StaticField("UseBetterOutlineOpt", &UseBetterOutlineOpt)
        .Doc("Off, each outline has a material of its own, with the shader `SHADER_NAME`.")
        .StaticField("DisableCheckShader", &DisableCheckShader)
        .Doc("Off, colour and width are written only to a material with the shader `SHADER_NAME`.")
        .Static("OnCheckScreenSize", &OnCheckScreenSize)
        .Doc("Writes the screen ratio to that material; without one, to all shared ones if the screen has changed.",
             {"forceUpdateMat"});
}

// The toolkit's MeshEffect is named as the parent, not the chain template between the two.
KILN_CLASS(ThickOutlineOpt, MeshEffect);

}  // namespace zib
