/*
 * Supplies glyphs, measures and materials for a typeface on demand. Each `Font` holds one typeface
 * and, for each glyph mode, an atlas and a material that are made on first use. A request looks in
 * the atlas under a key of character, size and style, and on a miss rasterises from the first face
 * that has the character: its own, the default one, then the fallback. The last lines register the
 * class and its decoder for font files.
 */
#include "platform/text/font.h"

#include <filesystem>

#include "platform/assets/asset_kind.h"
#include "platform/base/immortal.h"
#include "platform/base/log.h"
#include "platform/device/application.h"
#include "platform/device/settings.h"
#include "platform/reflect/class.h"
#include "platform/text/glyph_atlas.h"

namespace kiln {
namespace {

// Paths below the streaming assets, or absolute ones.
const Setting<std::string> kDefaultFont(
    "font.default", "",
    "the font of texts that name none: a path below `streaming/`, or an absolute one; empty for DejaVu Sans");
const Setting<std::string> kFallbackFont(
    "font.fallback", "", "the font for the characters that other fonts lack; empty for WenQuanYi Micro Hei");

/// The one size at which distance fields are made.
constexpr int kFieldSize = 48;

/// The typeface that a setting names: by an absolute path, or by one below the streaming assets.
std::shared_ptr<Typeface> OpenConfigured(const Setting<std::string>& setting, const char* systemFont) {
    std::shared_ptr<Typeface> face;
    if (const std::string path = setting.Get(); !path.empty()) {
        const std::filesystem::path streaming = Application::StreamingAssetsPath();
        // `/` keeps an absolute right side as it is, while `fonts/a.ttf` lands below the streaming
        // assets. A configured font that fails to open falls through to the system one.
        if (Guarded([&] { face = std::make_shared<Typeface>(streaming / path); })) return face;
    }
    // Not guarded here: `FallbackFace` guards the whole call and can go without a face, but
    // `DefaultFace` must have one, since `FaceFor` dereferences it.
    return std::make_shared<Typeface>(systemFont);
}

struct DefaultFace {
    std::shared_ptr<Typeface> face = OpenConfigured(kDefaultFont, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    Ref<Font> font;
};

struct FallbackFace {
    FallbackFace() {
        Guarded([this] { face = OpenConfigured(kFallbackFont, "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"); });
    }

    std::shared_ptr<Typeface> face;  ///< Null when there is none.
};

// Gives 0 for coverage and 1 for distance fields, the slots of the two-element arrays.
size_t IndexOf(GlyphMode mode) {
    return mode == GlyphMode::DistanceField;
}

// The style takes bits 0 to 7, the size bits 8 to 31 and the character those above, so a size must
// be from 0 to below 2^24. Bold `A` (0x41) at size 14 gives 0x4100000E01.
uint64_t KeyOf(char32_t character, int size, FontStyle style) {
    return uint64_t{character} << 32 | static_cast<uint64_t>(size) << 8 | static_cast<uint8_t>(style);
}

Value DecodeFont(std::string bytes, const std::string& path) {
    return Make<Font>(std::make_shared<Typeface>(std::move(bytes), path));
}

}  // namespace

// The typeface gets a copy of the name, which is moved from only in the body, after the delegated
// constructor.
Font::Font(std::string bytes, std::string name) : Font(std::make_shared<Typeface>(std::move(bytes), name)) {
    SetName(std::move(name));
}

Font::Font(std::shared_ptr<Typeface> face) : m_Face(std::move(face)) {}

// Defined here because deleting a `GlyphAtlas` needs its full type, which the header only
// declares.
Font::~Font() = default;

const Ref<Font>& Font::Default() {
    auto& [face, font] = Immortal<DefaultFace>();
    if (!font) {
        font = Make<Font>(face);
        font->SetName("Default");
    }
    return font;
}

Signal<Font&>& Font::TextureRebuilt() {
    static auto& rebuilt = *new Signal<Font&>();
    return rebuilt;
}

void Font::TearDown() {
    for (const std::unique_ptr<GlyphAtlas>& atlas : m_Atlases) {
        if (atlas) DestroyImmediate(atlas->GetTexture());
    }
}

GlyphAtlas& Font::Atlas(GlyphMode mode) {
    std::unique_ptr<GlyphAtlas>& atlas = m_Atlases[IndexOf(mode)];
    // After `TearDown` the texture is gone, and the next use starts an empty atlas in place of the
    // old one.
    if (!atlas || !atlas->GetTexture()) atlas = std::make_unique<GlyphAtlas>(Name());
    return *atlas;
}

const Ref<Texture2D>& Font::GetTexture(GlyphMode mode) {
    return Atlas(mode).GetTexture();
}

const Ref<Material>& Font::GetMaterial(GlyphMode mode) {
    Ref<Material>& material = m_Materials[IndexOf(mode)];
    if (!material) {
        material = Make<Material>(Shader::Find(mode == GlyphMode::DistanceField ? "UI/DistanceField" : "UI/Default"));
        material->SetMainTexture(GetTexture(mode));
    }
    return material;
}

Typeface& Font::FaceFor(char32_t character) const {
    if (m_Face->Has(character)) return *m_Face;
    if (Typeface& usual = *Immortal<DefaultFace>().face; usual.Has(character)) return usual;
    Typeface* const fallback = Immortal<FallbackFace>().face.get();
    // With no face that has the character, the font's own is returned, so `HasCharacter` has to
    // ask the returned face once more.
    return fallback && fallback->Has(character) ? *fallback : *m_Face;
}

bool Font::HasCharacter(char32_t character) const {
    return FaceFor(character).Has(character);
}

LineMetrics Font::Metrics(int size) const {
    const LineMetrics ems = m_Face->Metrics();
    const float ascent = std::round(ems.ascent * size);
    const float descent = std::round(ems.descent * size);
    // Rounding the parts apart can make them exceed the height, hence the maximum: at size 10, ems
    // of 0.76, 0.26 and 1.0 give 8, 3 and 10, and the height becomes 11.
    return {ascent, descent, std::max(std::round(ems.height * size), ascent + descent)};
}

float Font::Advance(char32_t character, int size, FontStyle style, GlyphMode mode) {
    const float advance = FaceFor(character).Advance(character, style) * size;
    // Coverage is only sharp on whole pixels.
    return mode == GlyphMode::Coverage ? std::round(advance) : advance;
}

std::optional<Glyph> Font::Request(char32_t character, int size, FontStyle style, GlyphMode mode) {
    const int heldSize = mode == GlyphMode::Coverage ? size : kFieldSize;
    // The mode is not in the key, as each mode has its own atlas. All sizes of a distance field
    // share the entry for 48.
    const uint64_t key = KeyOf(character, heldSize, style);
    GlyphAtlas& atlas = Atlas(mode);
    const Glyph* const held = atlas.Find(key);
    std::optional<Glyph> glyph =
        held ? *held : atlas.Add(key, FaceFor(character).Rasterise(character, heldSize, style, mode));
    const float scale = static_cast<float>(size) / heldSize;
    // `glyph` is a copy, so the atlas keeps its bounds at the held size. A distance field shown at
    // 24 has scale 0.5 and half the bounds, with the same `texels`. For coverage the scale is 1.
    if (glyph) glyph->bounds = Rect::FromCorners(glyph->bounds.Min() * scale, glyph->bounds.Max() * scale);
    return glyph;
}

void Font::Describe(Class<Font>& type) {
    type.Summary(
            "A typeface with the atlases of the glyphs that have been shown. What it lacks comes from the default "
            "font, and then from the fallback font, which has Chinese, Japanese and Korean. Main thread only.")
        .StaticProperty("default", &Default)
        .Doc("The setting \"font.default\".")
        .Property("material", [](Font& font) { return font.GetMaterial(); })
        .Doc("The `Material` that draws this font's glyphs: \"UI/Default\" with the atlas as its main texture.")
        .Method("HasCharacter", [](const Font& font, uint32_t codePoint) { return font.HasCharacter(codePoint); })
        .Doc("Whether the font, or the fonts that it falls back to, has a picture for that code point.", {"codePoint"});
}

KILN_CLASS(Font, Asset);
// A custom font's settings are a font file of their own here.
KILN_REGISTRATION =
    AssetKind::Register({.extensions = {".ttf", ".otf", ".ttc", ".fontsettings"}, .decode = &DecodeFont});
KILN_ENUM(FontStyle, Normal, Bold, Italic, BoldAndItalic);
KILN_ENUM_SUMMARY(FontStyle, "A text's style: bit 0 is bold and bit 1 italic.", "Normal: Neither bold nor italic.",
                  "Bold: Thicker strokes, each character a little wider.", "Italic: Slanted to the right.",
                  "BoldAndItalic: Both bold and italic.");

}  // namespace kiln
