/*
 * Lays out strings with a text generator and turns its vertices into quads. Mesh and preferred
 * sizes start from the same settings, are worked out in pixels at the canvas's scale, and are
 * divided by that scale to return to local units. Enabling a text puts it in a shared set and
 * disabling takes it out. When a font rebuilds its atlas, the texts in the set that use the font
 * are marked for a new mesh, since their texture coordinates no longer fit.
 */
#include "platform/toolkit/graphics/text.h"

#include <unordered_set>

#include "platform/base/immortal.h"
#include "platform/base/pool.h"
#include "platform/base/scope.h"
#include "platform/reflect/class.h"
#include "platform/toolkit/canvas/canvas.h"

namespace kiln {

/// The enabled texts, whose meshes go stale with their font's atlas. Texts are shown and hidden all the time, so the
/// set's nodes come from `MemoryPool::Common()`.
class ShownTexts {
public:
    using Set = std::unordered_set<Text*, std::hash<Text*>, std::equal_to<>, PoolAllocator<Text*>>;

    static Set& Get() { return Immortal<ShownTexts>().m_Texts; }

    // Runs when the set is first asked for, so the listener is in place before a text can be in
    // it.
    ShownTexts() { Font::TextureRebuilt().AddListener(&OnTextureRebuilt); }

private:
    static void OnTextureRebuilt(Font& font) {
        // Walks a copy, because a text enabled or disabled during the loop would change the set
        // and could invalidate its iterators. The handles let a text that has gone be skipped.
        for (const Handle<Text>& text : std::vector<Handle<Text>>(Get().begin(), Get().end())) {
            // A text in the midst of its own layout is passed over, as it is about to take fresh
            // vertices anyway. `GetFont` also matches texts that rely on the default font.
            if (text && !text->m_Generating && text->GetFont() == &font) text->SetVerticesDirty();
        }
    }

    Set m_Texts;
};

void Text::SetFont(Ref<Font> font) {
    // Compares with the stored font, not the shown one: setting the default font on a text that
    // has none counts as a change.
    if (font == m_Font) return;
    m_Font = std::move(font);
    // A font decides the material and texture as well as the mesh and the preferred size.
    SetAllDirty();
}

float Text::PixelsPerUnit() const {
    const Handle<Canvas> canvas = GetCanvas();
    // Without a canvas a pixel is a unit, and the divisions by this value change nothing.
    return canvas ? canvas->ScaleFactor() : 1;
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
    return {
        .font = GetFont(),
        .color = GetColor(),
        .fontSize = m_FontSize,
        .fontStyle = m_FontStyle,
        .lineSpacing = m_LineSpacing,
        .richText = m_RichText,
        .links = ReadsLinks(),
        .scaleFactor = PixelsPerUnit(),
        .textAnchor = m_Alignment,
        .resizeTextForBestFit = m_BestFit,
        .resizeTextMinSize = m_MinSize,
        .resizeTextMaxSize = m_MaxSize,
        .horizontalOverflow = m_HorizontalOverflow,
        .verticalOverflow = m_VerticalOverflow,
        .generationExtents = extents,
        .pivot = GetRectTransform().Pivot(),
        .glyphMode = GetGlyphMode(),
    };
}

float Text::PreferredWidth() const {
    // A line of 300 pixels at a scale of 2 is 150 units wide.
    return TextGenerator::GetPreferredWidth(m_Text, GetGenerationSettings({})) / PixelsPerUnit();
}

// The width decides where lines wrap, so it has to be settled before the height is asked for. The
// height passed in is zero, as it is what is being sought.
float Text::PreferredHeightOf(std::string_view text) const {
    const Vector2 extents(GetRectTransform().GetRect().width, 0);
    return TextGenerator::GetPreferredHeight(text, GetGenerationSettings(extents)) / PixelsPerUnit();
}

LayoutSizes Text::GetLayoutSizes(LayoutAxis axis) {
    // Both are virtual, so a subclass that shows another string is laid out by its own measure.
    return {0, axis == LayoutAxis::Horizontal ? PreferredWidth() : PreferredHeight()};
}

// Takes the glyph mode from the same method as `MainTexture` and the settings do. The three must
// agree, or the material would read an atlas of the other kind.
Ref<Material> Text::DefaultMaterial() const {
    return GetFont() ? GetFont()->GetMaterial(GetGlyphMode()) : Graphic::DefaultMaterial();
}

Handle<Texture> Text::MainTexture() const {
    return GetFont() ? Handle<Texture>(GetFont()->GetTexture(GetGlyphMode())) : nullptr;
}

void Text::PopulateMeshWith(VertexHelper& mesh, std::string_view text) {
    // Taken once, so that the scale used for layout is also the one divided out below.
    const TextGenerationSettings settings = GetGenerationSettings(GetRectTransform().GetRect().Size());
    {
        // Layout can add glyphs and so rebuild the atlas, which calls `OnTextureRebuilt` from
        // within `Populate`. The flag keeps this text from marking itself dirty then, and covers
        // just this block.
        const ScopedValue generating(m_Generating, true);
        m_Generator.Populate(text, settings);
    }
    mesh.Clear();
    const std::span<const Vertex> vertices = m_Generator.Vertices();
    // Four vertices make a character's quad. The count must be a multiple of four, since
    // `first<4>` needs that many left.
    for (size_t first = 0; first < vertices.size(); first += 4) mesh.AddQuad(vertices.subspan(first).first<4>());
    // Covers the whole mesh, which holds nothing else after the clearing above. At a scale of 2, a
    // corner at 40 pixels moves to 20 units.
    for (Vertex& vertex : mesh.Vertices()) vertex.position /= settings.scaleFactor;
}

// Another canvas may bring another scale factor, on which both the glyphs and the preferred sizes
// depend.
void Text::OnCanvasChanged() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::OnEnable() {
    ShownTexts::Get().insert(this);
    Graphic::OnEnable();
}

void Text::OnDisable() {
    // The set holds plain pointers, so a text must leave it before it is destroyed.
    ShownTexts::Get().erase(this);
    Graphic::OnDisable();
}

// The font is stored from its field but read through `GetFont`, so a text without a font of its
// own is not stored with the default one.
void Text::Describe(Class<Text>& type) {
    type.Summary("Shows a text. Its mesh has a quad for each visible character, as `TextGenerator` makes them.")
        .StoredProperty("text", &Text::m_Text, &Text::SetText)
        .Doc("The text shown; with rich text its tags are obeyed and not shown.")
        .Stored("font", &Text::m_Font)
        .Property("font", &Text::GetFont, &Text::SetFont)
        .Doc("The default font unless another was set. Destroyed, not nil, once it has been unloaded.")
        .StoredProperty("fontSize", &Text::m_FontSize, &Text::SetFontSize)
        .Doc("The size of the letters, in local units.")
        .StoredProperty("fontStyle", &Text::m_FontStyle, &Text::SetFontStyle)
        .Doc("Bold, italic, both or neither, a `FontStyle`.")
        .StoredProperty("lineSpacing", &Text::m_LineSpacing, &Text::SetLineSpacing)
        .Doc("A factor on the distance between lines.")
        .StoredProperty("supportRichText", &Text::m_RichText, &Text::SetSupportRichText)
        .Doc("Whether the tags b, i, size=N and color=C are obeyed.")
        .StoredProperty("alignment", &Text::m_Alignment, &Text::SetAlignment)
        .Doc("Where the text sits in the rectangle, a `TextAnchor`.")
        .StoredProperty("horizontalOverflow", &Text::m_HorizontalOverflow, &Text::SetHorizontalOverflow)
        .Doc("Whether lines wrap at the rectangle's width or run on, a `HorizontalWrapMode`.")
        .StoredProperty("verticalOverflow", &Text::m_VerticalOverflow, &Text::SetVerticalOverflow)
        .Doc("Whether lines below the rectangle are dropped or shown, a `VerticalWrapMode`.")
        .StoredProperty("resizeTextForBestFit", &Text::m_BestFit, &Text::SetResizeTextForBestFit)
        .Doc("Whether the size is chosen, between the least and the most, as the largest at which the text fits.")
        .StoredProperty("resizeTextMinSize", &Text::m_MinSize, &Text::SetResizeTextMinSize)
        .Doc("The least size that best fit may choose.")
        .StoredProperty("resizeTextMaxSize", &Text::m_MaxSize, &Text::SetResizeTextMaxSize)
        .Doc("The largest size that best fit may choose.")
        .Property("pixelsPerUnit", &Text::PixelsPerUnit)
        .Doc("The generator's pixels for each local unit: the canvas's scale factor.")
        .Property("preferredWidth", &Text::PreferredWidth)
        .Doc("The width of the longest line, without wrapping, in local units.")
        .Property("preferredHeight", &Text::PreferredHeight)
        .Doc("The height that all its lines take at the present width, in local units.");
}

KILN_CLASS(Text, Graphic);
KILN_CLASS(SdfText, Text);
KILN_SUMMARY(SdfText, "A text drawn from distance fields, which stays sharp at any scale.");

}  // namespace kiln
