#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/base/signal.h"
#include "platform/render/material.h"

namespace kiln {

class GlyphAtlas;
class Typeface;

/// Bit 0 is bold and bit 1 italic.
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

constexpr FontStyle operator|(FontStyle a, FontStyle b) {
    return static_cast<FontStyle>(static_cast<int>(a) | static_cast<int>(b));
}

/// How a glyph's picture is held: as coverage at the size at which it is shown, or as distances for every size.
enum class GlyphMode { Coverage, DistanceField };

/// A character's picture in an atlas.
struct Glyph {
    Rect bounds;  ///< In pixels, from the pen on the base line.
    Rect texels;  ///< Its place in the atlas.
};

/// In pixels. The descent is positive.
struct LineMetrics {
    float ascent = 0;
    float descent = 0;
    float height = 0;  ///< From one base line to the next.
};

/// A typeface with the atlases of the glyphs that have been shown. What it lacks comes from the default font, and then
/// from the fallback font, which has Chinese, Japanese and Korean. Main thread only.
class Font final : public Asset {
public:
    static constexpr int kMaxSize = 500;

    static void Describe(Class<Font>& type);

    /// From a TrueType or OpenType file's bytes. Throws `ContentError`, naming `name`.
    Font(std::string bytes, std::string name);
    explicit Font(std::shared_ptr<Typeface> face);
    ~Font() override;

    /// The setting "font.default".
    static const Ref<Font>& Default();
    /// An atlas of that font has grown or started afresh: every mesh made from it must be generated again. It is raised
    /// after the generation that caused it, whose own vertices are already right.
    static Signal<Font&>& TextureRebuilt();

    /// The atlas. It stays the same object when it grows.
    const Ref<Texture2D>& GetTexture(GlyphMode mode = GlyphMode::Coverage);
    /// "UI/Default" or "UI/DistanceField", with the atlas as its main texture.
    const Ref<Material>& GetMaterial(GlyphMode mode = GlyphMode::Coverage);

    bool HasCharacter(char32_t character) const;
    LineMetrics Metrics(int size) const;
    /// How far the pen moves. Measuring puts nothing in the atlas.
    float Advance(char32_t character, int size, FontStyle style, GlyphMode mode);

private:
    friend class TextGenerator;

    /// Takes the atlases along, so that the meshes which were made from them draw nothing.
    void TearDown() override;
    GlyphAtlas& Atlas(GlyphMode mode);
    Typeface& FaceFor(char32_t character) const;
    /// Adds the glyph to the atlas when it is not there. Nothing when the atlas is full.
    std::optional<Glyph> Request(char32_t character, int size, FontStyle style, GlyphMode mode);

    std::shared_ptr<Typeface> m_Face;
    std::unique_ptr<GlyphAtlas> m_Atlases[2];
    Ref<Material> m_Materials[2];
};

}  // namespace kiln
