/*
 * Packs glyph pictures into one texture, on shelves that fill from left to right and are stacked
 * upwards. `Add` looks for a place, grows the texture until there is one or no more growth is
 * allowed, then copies the picture in and records its place in texels. Growing and starting afresh
 * both raise the version, which tells holders of texture coordinates that theirs are out of date.
 */
#include "platform/text/glyph_atlas.h"

#include <algorithm>

#include "platform/base/clock.h"
#include "platform/base/ordered_map.h"

namespace kiln {
namespace {

/// Empty texels around each glyph, inside its quad: its edge fades out, and no neighbour bleeds in.
constexpr int kMargin = 1;
/// Shelves come in steps of this height, so that glyphs of similar heights share one.
constexpr int kShelfStep = 8;

Rect RectOf(glm::ivec2 corner, glm::ivec2 size) {
    return Rect::FromCorners(Vector2(corner), Vector2(corner + size));
}

}  // namespace

GlyphAtlas::GlyphAtlas(const std::string& name)
    : m_Texture(Make<Texture2D>(kFirstSide, kFirstSide, TextureFormat::Alpha8)) {
    m_Texture->SetName(name);
}

const Glyph* GlyphAtlas::Find(uint64_t key) const {
    return FindIn(m_Glyphs, key);
}

std::optional<Glyph> GlyphAtlas::Add(uint64_t key, const GlyphPicture& picture) {
    const glm::ivec2 size = picture.size + 2 * kMargin;
    std::optional<glm::ivec2> corner = Allocate(size);
    while (!corner && Grow()) corner = Allocate(size);
    if (!corner) return std::nullopt;

    const std::span<uint8_t> texels = m_Texture->Texels();
    for (int row = 0; row < picture.size.y; ++row) {
        const int first = (corner->y + kMargin + row) * m_Texture->Width() + corner->x + kMargin;
        std::copy_n(picture.texels.begin() + row * picture.size.x, picture.size.x, texels.begin() + first);
    }
    m_Texture->Apply();
    return m_Glyphs[key] = {RectOf(picture.origin - kMargin, size), RectOf(*corner, size)};
}

bool GlyphAtlas::StartAfresh() {
    // The frame is recorded even when the call refuses, so a second call in one frame gives false
    // and leaves the glyphs alone.
    if (std::exchange(m_FreshInFrame, Time::FrameCount()) == Time::FrameCount()) return false;
    m_Glyphs.clear();
    m_Shelves.clear();
    std::ranges::fill(m_Texture->Texels(), 0);
    ++m_Version;
    return true;
}

std::optional<glm::ivec2> GlyphAtlas::Allocate(glm::ivec2 size) {
    // Rounds up to whole steps: 13 becomes 16, and 16 stays.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(
        m_Shelves, [&](const Shelf& s) { return s.height == height && s.used + size.x <= m_Texture->Width(); });
    if (shelf == m_Shelves.end()) {
        const int bottom = m_Shelves.empty() ? 0 : m_Shelves.back().bottom + m_Shelves.back().height;
        if (bottom + height > m_Texture->Height() || size.x > m_Texture->Width()) return std::nullopt;
        shelf = m_Shelves.insert(shelf, {bottom, height});
    }
    // The old `used` is the glyph's left edge, the new one the next glyph's.
    return glm::ivec2(std::exchange(shelf->used, shelf->used + size.x), shelf->bottom);
}

bool GlyphAtlas::Grow() {
    const int width = m_Texture->Width();
    const int height = m_Texture->Height();
    if (height >= kLargestSide) return false;
    // Doubles width and height in turn: 256x256, 512x256, 512x512, up to 4096x4096. Height comes
    // last, so testing it alone ends the growth.
    m_Texture->Resize(width > height ? width : 2 * width, width > height ? 2 * height : height);
    ++m_Version;
    return true;
}

}  // namespace kiln
