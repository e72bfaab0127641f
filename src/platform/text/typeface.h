#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/text/font.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace kiln {

/// A glyph's picture, one byte a texel, from the bottom row up.
struct GlyphPicture {
    glm::ivec2 origin;  ///< Of its bottom left corner, from the pen on the base line.
    glm::ivec2 size;
    std::vector<uint8_t> texels;
};

/// The outlines in one font file. It is all that the library sees of FreeType. Measures are in ems.
class Typeface {
public:
    /// Throws `ContentError`, naming `name`.
    Typeface(std::string bytes, const std::string& name);
    /// Leaves the file on disk and reads what it needs. Throws `ContentError`.
    explicit Typeface(const std::string& path);

    bool Has(char32_t character) { return Lookup(character).index != 0; }
    float Advance(char32_t character, FontStyle style);
    LineMetrics Metrics() const;
    /// Bold and italic are made from the plain outline. What the typeface lacks shows as its own sign for that.
    GlyphPicture Rasterise(char32_t character, int size, FontStyle style, GlyphMode mode);

private:
    struct Entry {
        unsigned index;
        float advance;
    };

    struct CloseLibrary {
        void operator()(FT_LibraryRec_* library) const;
    };

    FT_LibraryRec_* OpenLibrary();
    void Check(int openingError, const std::string& name) const;
    const Entry& Lookup(char32_t character);

    std::string m_Bytes;
    /// Its own, so that a font can be opened on any thread. It owns the face.
    std::unique_ptr<FT_LibraryRec_, CloseLibrary> m_Library;
    FT_FaceRec_* m_Face = nullptr;
    std::unordered_map<char32_t, Entry> m_Entries;
};

}  // namespace kiln
