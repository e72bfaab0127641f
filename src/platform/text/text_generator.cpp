/*
 * Turns a text and its settings into quads, lines, character places and link ranges, all in pixels
 * around the rectangle's pivot, with y pointing up. `Populate` returns early when nothing has
 * changed; otherwise `Generate` lets `TextLayout` break the lines and choose the size, and `Place`
 * walks the cells and requests their glyphs from the font. Those requests can grow or clear the
 * atlas that other texts share, so `Populate` compares its version before and after and raises
 * `Font::TextureRebuilt` on a change. The preferred sizes come from a layout alone, without
 * placing anything.
 */
#include "platform/text/text_generator.h"

#include <array>

#include "platform/base/enum.h"
#include "platform/reflect/class.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/text_layout.h"

namespace kiln {
namespace {

/// Null when the font has been destroyed.
Font* FontOf(const TextGenerationSettings& settings) {
    return settings.font.IsNull() ? Font::Default().Get() : settings.font.Get();
}

/// The share of the spare room that lies to the left of the text, and above it.
Vector2 AlignmentOf(TextAnchor anchor) {
    constexpr int kPerRow = 3;
    // Relies on the anchors being in rows of three from the top: MiddleRight is 5, so column 2 and
    // row 1, which gives (1, 0.5).
    const int index = static_cast<int>(anchor);
    return Vector2(index % kPerRow, index / kPerRow) / 2.0f;
}

std::array<Vertex, 4> QuadOf(const Glyph& glyph, Vector2 pen, Color32 color) {
    const auto corner = [&](Vector2 at) {
        return Vertex{.position = {pen + glyph.bounds.Min() + glyph.bounds.Size() * at, 0},
                      .color = color,
                      .uv0 = glyph.texels.Min() + glyph.texels.Size() * at};
    };
    // Clockwise from the upper left. `uv0` still counts texels here; `Generate` scales it at the
    // end.
    return {corner({0, 1}), corner({1, 1}), corner({1, 0}), corner({0, 0})};
}

}  // namespace

void TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
    Font* const font = FontOf(settings);
    // Resetting the whole object also forgets the stored text and atlas along with the old
    // results.
    if (!font) {
        *this = {};
        return;
    }
    const GlyphAtlas& atlas = font->Atlas(settings.glyphMode);
    const uint64_t versionBefore = atlas.Version();
    // A replaced atlas starts again at version 1, so the version alone could not tell it from the
    // one before; the texture is compared too.
    if (m_Atlas == atlas.GetTexture() && m_AtlasVersion == versionBefore && m_Text == text && m_Settings == settings) {
        return;
    }
    // Stored first, because `Generate` and `Place` read the members and not the arguments.
    m_Text = text;
    m_Settings = settings;
    Generate(*font);
    m_Atlas = atlas.GetTexture();
    m_AtlasVersion = atlas.Version();
    // Comes last, so that a listener which populates this generator again with the same input
    // finds the new version stored and returns at once, unless the atlas has changed once more.
    if (m_AtlasVersion != versionBefore) Font::TextureRebuilt().Invoke(*font);
}

void TextGenerator::Generate(Font& font) {
    m_Runs.clear();
    TextLayout layout(m_Text, font, m_Settings, &m_Runs);
    // The size must be settled before `Truncate`, since it decides how many lines fit.
    if (m_Settings.resizeTextForBestFit) layout.ChooseBestFit();
    if (m_Settings.verticalOverflow == VerticalWrapMode::Truncate) layout.Truncate();
    m_FontSizeUsed = layout.FontSize();

    // There are at most two passes. The second starts over, because clearing the atlas makes the
    // places from the first one worthless. If the atlas was already cleared in this frame, the
    // incomplete first pass stands.
    GlyphAtlas& atlas = font.Atlas(m_Settings.glyphMode);
    // Most of a full atlas is no longer shown. What still is comes back when its texts hear of the rebuild.
    if (!Place(layout, font) && atlas.StartAfresh()) Place(layout, font);
    // Only now is the atlas's size known.
    const Vector2 texel = atlas.GetTexture()->TexelSize();
    // The atlas may have grown between two glyphs of this text. Scaling each quad as it was made
    // would have left the earlier ones with the old size.
    for (Vertex& vertex : m_Vertices) vertex.uv0 *= texel;
}

bool TextGenerator::Place(const TextLayout& layout, Font& font) {
    m_Vertices.clear();
    m_Lines.clear();
    m_Characters.clear();
    // -1 marks a link that no cell has reached yet. A second pass needs this reset too.
    for (TextRun& run : m_Runs) run.firstVertex = run.endVertex = -1;
    const Vector2 room = m_Settings.generationExtents * m_Settings.scaleFactor;
    const Vector2 alignment = AlignmentOf(m_Settings.textAnchor);
    // The first term is the rectangle's top edge seen from the pivot, the second moves down by a
    // share of the spare room. With a height of 100, pivot 0.5, a text 40 high and middle
    // alignment: 50 - 60 * 0.5 = 20, so the text reaches from 20 to -20. If the text is too high
    // the spare room is negative, and it runs over on the side away from its anchor.
    const float top = std::round(room.y * (1 - m_Settings.pivot.y) - (room.y - layout.Height()) * alignment.y);

    bool isComplete = true;
    Vector2 cursor;
    for (const TextLayout::Line& line : layout.Lines()) {
        cursor = {std::round((room.x - line.width) * alignment.x - room.x * m_Settings.pivot.x), top - line.top};
        m_Lines.push_back({static_cast<int>(line.first), cursor.y, line.metrics.height});
        for (const TextLayout::Cell& cell : layout.Cells().subspan(line.first, line.end - line.first)) {
            // Every cell of the line gets an entry, visible or not, which keeps the entries in
            // step with the cells.
            m_Characters.push_back({cursor, cell.advance, cell.run});
            TextRun* const run = cell.run > 0 ? &m_Runs[cell.run - 1] : nullptr;
            // The first cell of a link sets an empty range, even when it is not visible; each quad
            // of the link then moves the end.
            if (run && run->firstVertex < 0) run->firstVertex = run->endVertex = static_cast<int>(m_Vertices.size());
            if (cell.isVisible) {
                const std::optional<Glyph> glyph = font.Request(cell.code, cell.size, cell.style, m_Settings.glyphMode);
                // A glyph that found no room does not end the loop. Its character still gets four
                // vertices, so quads and link ranges stay in step in an incomplete pass.
                isComplete &= glyph.has_value();
                // `cursor` is at the top of the line, and the base line lies the ascent below it:
                // from 20 with an ascent of 13, the pen is at 7.
                const auto quad = QuadOf(glyph.value_or(Glyph()), cursor - Vector2(0, line.metrics.ascent), cell.color);
                m_Vertices.insert(m_Vertices.end(), quad.begin(), quad.end());
                if (run) run->endVertex = static_cast<int>(m_Vertices.size());
            }
            cursor.x += cell.advance;
        }
    }
    // The place behind the last character, for a text placed in full: two cells give three
    // entries. When `Truncate` has dropped cells, there is none.
    if (!m_Lines.empty() && m_Characters.size() == layout.Cells().size()) m_Characters.push_back({cursor, 0});
    for (TextRun& run : m_Runs) {
        // Links that lie wholly in dropped lines get an empty range at the end, so no -1 is left
        // for readers.
        if (run.firstVertex < 0) run.firstVertex = run.endVertex = static_cast<int>(m_Vertices.size());
    }
    return isComplete;
}

float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
    TextGenerationSettings unwrapped = settings;
    // Without wrapping, only new lines break the text, so the rectangle's width does not limit the
    // result.
    unwrapped.horizontalOverflow = HorizontalWrapMode::Overflow;
    Font* const font = FontOf(settings);
    // Rounded up, so that a whole number of pixels is never narrower than the line.
    return font ? std::ceil(TextLayout(text, *font, unwrapped).Width()) : 0;
}

float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
    Font* const font = FontOf(settings);
    // `Truncate` is not called, so lines that `Populate` would drop still count towards the
    // height.
    return font ? TextLayout(text, *font, settings).Height() : 0;
}

// Each `Doc` describes the entry just before it, so a new field goes in together with its text,
// between two such pairs.
void TextGenerationSettings::Describe(Class<TextGenerationSettings>& type) {
    using Self = TextGenerationSettings;
    type.Summary("Sizes and extents are in the units of the text's rectangle; `scaleFactor` turns them into pixels.")
        .Field("font", &Self::font)
        .Doc("The `Font` to lay out with; nil for the default font, and a destroyed one generates nothing.")
        .Field("color", &Self::color)
        .Doc("The `Color` of the text where no tag sets one.")
        .Field("fontSize", &Self::fontSize)
        .Doc("The size of the letters, in the rectangle's units.")
        .Field("fontStyle", &Self::fontStyle)
        .Doc("Bold, italic, both or neither: a `FontStyle`.")
        .Field("lineSpacing", &Self::lineSpacing)
        .Doc("A factor on the distance from one base line to the next.")
        .Field("richText", &Self::richText)
        .Doc("Obeys the tags b, i, size=N and color=C.")
        .Field("scaleFactor", &Self::scaleFactor)
        .Doc("How many pixels make one unit of the rectangle.")
        .Field("textAnchor", &Self::textAnchor)
        .Doc("Where the text sits in the rectangle, a `TextAnchor`.")
        .Field("resizeTextForBestFit", &Self::resizeTextForBestFit)
        .Doc("Whether the size is chosen, between the least and the most, as the largest at which the text fits.")
        .Field("resizeTextMinSize", &Self::resizeTextMinSize)
        .Doc("The least size that best fit may choose.")
        .Field("resizeTextMaxSize", &Self::resizeTextMaxSize)
        .Doc("The largest size that best fit may choose.")
        .Field("horizontalOverflow", &Self::horizontalOverflow)
        .Doc("Whether lines wrap at the rectangle's width or run on past it, a `HorizontalWrapMode`.")
        .Field("verticalOverflow", &Self::verticalOverflow)
        .Doc("Whether lines past the rectangle's height are dropped or shown, a `VerticalWrapMode`.")
        .Field("generationExtents", &Self::generationExtents)
        .Doc("The size of the rectangle, a `Vector2`.")
        .Field("pivot", &Self::pivot)
        .Doc("The point of the rectangle that is the origin of the results, in 0..1 of its size.")
        .Constructor<>()
        .Doc("The settings' defaults: white, size 14, upper left, wrapping.");
}

void TextGenerator::Describe(Class<TextGenerator>& type) {
    type.Summary(
            "Lays a text out in a rectangle. Its results are in pixels, with the rectangle's pivot as the origin: "
            "divide them by the scale factor. Characters are counted in code points of the text as given, tags "
            "included.")
        .Method("Populate", &TextGenerator::Populate)
        .Doc("Does nothing when the text, the settings and the atlas are as they were the last time.",
             {"text", "settings"})
        .Property("vertexCount", [](const TextGenerator& self) { return static_cast<int>(self.Vertices().size()); })
        .Doc("The vertices of the last layout: four for each visible character.")
        .Property("lineCount", [](const TextGenerator& self) { return static_cast<int>(self.Lines().size()); })
        .Doc("The lines of the last layout.")
        .Property("characterCount", &TextGenerator::CharacterCount)
        .Doc("The characters placed; when all were, one more for the place behind the last.")
        .Property("fontSizeUsed", &TextGenerator::FontSizeUsed)
        .Doc("The font size that was used, which best fit chooses; not scaled.")
        .Static("GetPreferredWidth", &TextGenerator::GetPreferredWidth)
        .Doc("Of the longest line, without wrapping.", {"text", "settings"})
        .Static("GetPreferredHeight", &TextGenerator::GetPreferredHeight)
        .Doc("Of all lines, wrapped as the settings say.", {"text", "settings"})
        .Constructor<>()
        .Doc("A generator that has laid out nothing.");
}

KILN_CLASS(TextGenerationSettings);
KILN_CLASS(TextGenerator);
// `AlignmentOf` computes with the values, so the order of the anchors matters: LowerCenter is 7,
// which gives (0.5, 1).
KILN_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter,
          LowerRight);
KILN_ENUM_SUMMARY(TextAnchor, "Where a text lies in its box.");
KILN_ENUM(HorizontalWrapMode, Wrap, Overflow);
KILN_ENUM_SUMMARY(
    HorizontalWrapMode, "What a text does with a line too long for its box.",
    "Wrap: A line too wide for the box breaks between words, or inside a word that is wider than the box.",
    "Overflow: Lines break only where the text has a new line, and may run past the box's sides.");
KILN_ENUM(VerticalWrapMode, Truncate, Overflow);
KILN_ENUM_SUMMARY(VerticalWrapMode, "What a text does with lines too many for its box.",
                  "Truncate: The last lines are left out until the rest fit in the box's height.",
                  "Overflow: Every line is shown, even those that run past the box's top or bottom.");

}  // namespace kiln
