#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/pool.h"
#include "platform/reflect/fwd.h"
#include "platform/render/mesh.h"
#include "platform/text/font.h"
#include "platform/text/markup.h"

namespace kiln {

class TextLayout;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

/// Sizes and extents are in the units of the text's rectangle; `scaleFactor` turns them into pixels.
struct TextGenerationSettings {
    static void Describe(Class<TextGenerationSettings>& type);

    Handle<Font> font;  ///< Null for the default font. A destroyed one generates nothing.
    Color color = Color::White();
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    bool richText = true;  ///< Obeys the tags b, i, size=N and color=C.
    bool links = false;    ///< Obeys a href=NAME, whose characters become a run; see `MarkupRules`.
    float scaleFactor = 1;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    Vector2 generationExtents;
    Vector2 pivot{0.5f};
    GlyphMode glyphMode = GlyphMode::Coverage;

    bool operator==(const TextGenerationSettings&) const = default;
};

struct TextLineInfo {
    int startCharIdx = 0;
    float topY = 0;
    float height = 0;
};

struct TextCharInfo {
    Vector2 cursorPos;  ///< The character's left edge, at the top of its line.
    float charWidth = 0;
    uint32_t run = 0;  ///< The link that it lies in, counting from 1; 0 for none.
};

/// Lays a text out in a rectangle. Its results are in pixels, with the rectangle's pivot as the origin: divide them by
/// the scale factor. Characters are counted in code points of the text as given, tags included.
class TextGenerator {
public:
    static void Describe(Class<TextGenerator>& type);

    /// Does nothing when the text, the settings and the atlas are as they were the last time.
    void Populate(std::string_view text, const TextGenerationSettings& settings);

    /// Four for each visible character, and none for white space or tags: top left, top right, bottom right, bottom
    /// left.
    std::span<const Vertex> Vertices() const { return m_Vertices; }
    std::span<const TextLineInfo> Lines() const { return m_Lines; }
    /// One for each character that was placed; when all were, one more for the position behind the last.
    std::span<const TextCharInfo> Characters() const { return m_Characters; }
    int CharacterCount() const { return static_cast<int>(m_Characters.size()); }
    /// The links, in text order, with the vertices of their visible characters. A link that was not placed begins
    /// and ends behind the last vertex.
    std::span<const TextRun> Runs() const { return m_Runs; }
    /// The font size that was used, which best fit chooses; not scaled.
    int FontSizeUsed() const { return m_FontSizeUsed; }

    // These only measure, in pixels too: they touch neither a generator nor the atlas.
    /// Of the longest line, without wrapping.
    static float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    /// Of all lines, wrapped as the settings say.
    static float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

private:
    void Generate(Font& font);
    /// Leaves the texture coordinates in texels. False when the atlas had no room for a glyph.
    bool Place(const TextLayout& layout, Font& font);

    std::string m_Text;
    Handle<Texture2D> m_Atlas;
    TextGenerationSettings m_Settings;
    uint64_t m_AtlasVersion = 0;
    /// From `MemoryPool::Common()`: texts come and go with the objects that show them, and a new one takes what an
    /// earlier one gave back.
    template <class T>
    using Storage = std::vector<T, PoolAllocator<T>>;

    Storage<Vertex> m_Vertices;
    Storage<TextLineInfo> m_Lines;
    Storage<TextCharInfo> m_Characters;
    TextRuns m_Runs;
    int m_FontSizeUsed = 0;
};

}  // namespace kiln
