#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/text/typeface.h"

namespace kiln {

/// Glyphs on the shelves of one texture, which doubles when it is full. Growing moves no glyph.
class GlyphAtlas {
public:
    static constexpr int kFirstSide = 256;
    static constexpr int kLargestSide = 4096;

    explicit GlyphAtlas(const std::string& name);

    const Ref<Texture2D>& GetTexture() const { return m_Texture; }
    /// Changes whenever the texture coordinates that were made before no longer hold.
    uint64_t Version() const { return m_Version; }

    const Glyph* Find(uint64_t key) const;
    /// Nothing when there is no room even at the largest size.
    std::optional<Glyph> Add(uint64_t key, const GlyphPicture& picture);
    /// Drops every glyph, unless it has done so in this frame: texts that do not fit together would never settle.
    [[nodiscard]] bool StartAfresh();

private:
    struct Shelf {
        int bottom;
        int height;
        int used = 0;
    };

    std::optional<glm::ivec2> Allocate(glm::ivec2 size);
    bool Grow();

    Ref<Texture2D> m_Texture;
    std::unordered_map<uint64_t, Glyph> m_Glyphs;
    std::vector<Shelf> m_Shelves;
    uint64_t m_Version = 1;
    std::optional<int64_t> m_FreshInFrame;
};

}  // namespace kiln
