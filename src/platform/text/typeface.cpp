/*
 * Opens a font with FreeType, measures its characters in ems and draws them as bitmaps. Both
 * constructors first start a library of their own, then open the face in it and have `Check`
 * reject what cannot be used. Later calls share that one face: `Lookup` keeps each character's
 * index and advance, while `Rasterise` sets the face's size and overwrites its glyph slot, which
 * is why `PictureOf` copies the texels out.
 */
#include "platform/text/typeface.h"

#include <algorithm>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include "platform/base/error.h"

namespace kiln {
namespace {

constexpr float kBoldening = 1.0f / 28;  ///< In ems.
constexpr FT_Fixed kOne = 1 << 16;
constexpr FT_Matrix kSlant{kOne, kOne / 5, 0, kOne};
constexpr int kUnitsPerPixel = 64;

bool Includes(FontStyle style, FontStyle part) {
    return (style | part) == style;
}

GlyphPicture PictureOf(const FT_GlyphSlotRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    GlyphPicture picture{.size = glm::ivec2(bitmap.width, bitmap.rows)};
    // A top of 10 and 12 rows give -2: the picture reaches two texels below the base line.
    picture.origin = {glyph.bitmap_left, glyph.bitmap_top - picture.size.y};
    for (int row = picture.size.y - 1; row >= 0; --row) {
        const uint8_t* const first = bitmap.buffer + ptrdiff_t{row} * bitmap.pitch;
        picture.texels.insert(picture.texels.end(), first, first + bitmap.width);
    }
    return picture;
}

}  // namespace

void Typeface::CloseLibrary::operator()(FT_Library library) const {
    // Closes the library's faces too, so nothing else has to release `m_Face`.
    FT_Done_FreeType(library);
}

Typeface::Typeface(std::string bytes, const std::string& name) : m_Bytes(std::move(bytes)) {
    const auto* const data = reinterpret_cast<const FT_Byte*>(m_Bytes.data());
    // FreeType reads from these bytes without copying them, so `m_Bytes` must stay unchanged while
    // the face is open.
    Check(FT_New_Memory_Face(OpenLibrary(), data, static_cast<FT_Long>(m_Bytes.size()), 0, &m_Face), name);
}

Typeface::Typeface(const std::string& path) {
    Check(FT_New_Face(OpenLibrary(), path.c_str(), 0, &m_Face), path);
}

FT_Library Typeface::OpenLibrary() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw Error("FreeType cannot be started");
    m_Library.reset(library);
    return library;
}

void Typeface::Check(int openingError, const std::string& name) const {
    // The error has to be tested first, since a failed opening leaves no face to look at. `Lookup`
    // and `Metrics` divide by the units per em, so 0 is refused here.
    if (openingError != 0 || !FT_IS_SCALABLE(m_Face) || m_Face->units_per_EM == 0) {
        throw ContentError("{0}: not a TrueType or OpenType font", name);
    }
}

const Typeface::Entry& Typeface::Lookup(char32_t character) {
    const auto [found, isNew] = m_Entries.try_emplace(character);
    Entry& entry = found->second;
    if (isNew) {
        entry.index = FT_Get_Char_Index(m_Face, character);
        FT_Fixed units = 0;
        FT_Get_Advance(m_Face, entry.index, FT_LOAD_NO_SCALE, &units);
        entry.advance = static_cast<float>(units) / m_Face->units_per_EM;
    }
    return entry;
}

float Typeface::Advance(char32_t character, FontStyle style) {
    const float advance = Lookup(character).advance;
    return advance > 0 && Includes(style, FontStyle::Bold) ? advance + kBoldening : advance;
}

LineMetrics Typeface::Metrics() const {
    const float em = m_Face->units_per_EM;
    // FreeType's descender is negative below the base line; its sign is turned here.
    return {m_Face->ascender / em, -m_Face->descender / em, m_Face->height / em};
}

GlyphPicture Typeface::Rasterise(char32_t character, int size, FontStyle style, GlyphMode mode) {
    // Light hinting only moves points up and down, so the advances stay those of the design.
    const FT_Int32 hinting = mode == GlyphMode::Coverage ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
    if (FT_Set_Pixel_Sizes(m_Face, 0, size) != 0) return {};
    if (FT_Load_Glyph(m_Face, Lookup(character).index, hinting | FT_LOAD_NO_BITMAP) != 0) return {};

    FT_GlyphSlotRec& glyph = *m_Face->glyph;
    if (Includes(style, FontStyle::Bold)) {
        // At size 28 this is 64 units, or one pixel, which is also what `Advance` adds for bold at
        // that size.
        const FT_Pos strength = RoundToInt(size * kBoldening * kUnitsPerPixel);
        FT_Outline_EmboldenXY(&glyph.outline, strength, strength / 2);
    }
    if (Includes(style, FontStyle::Italic)) FT_Outline_Transform(&glyph.outline, &kSlant);
    // A character without ink, such as a space, ends here with an empty picture.
    if (FT_Render_Glyph(&glyph, FT_RENDER_MODE_NORMAL) != 0 || glyph.bitmap.width == 0) return {};
    // From the coverage rather than from the outline, whose contours may overlap.
    if (mode == GlyphMode::DistanceField && FT_Render_Glyph(&glyph, FT_RENDER_MODE_SDF) != 0) return {};
    return PictureOf(glyph);
}

}  // namespace kiln
