#pragma once

#include <string>
#include <string_view>

#include "platform/text/text_generator.h"
#include "platform/toolkit/graphics/graphic.h"
#include "platform/toolkit/layout/layout.h"

namespace kiln {

/// Shows a text. Its mesh has a quad for each visible character, as `TextGenerator` makes them.
class Text : public Graphic, public ILayoutElement {
public:
    static void Describe(Class<Text>& type);

    const std::string& GetText() const { return m_Text; }
    virtual void SetText(const std::string& text) { ChangeShape(m_Text, text); }
    /// The default font unless another was set. Destroyed, not null, once it has been unloaded.
    const Ref<Font>& GetFont() const { return m_Font.IsNull() ? Font::Default() : m_Font; }
    void SetFont(Ref<Font> font);
    int FontSize() const { return m_FontSize; }
    void SetFontSize(int size) { ChangeShape(m_FontSize, size); }
    FontStyle GetFontStyle() const { return m_FontStyle; }
    void SetFontStyle(FontStyle style) { ChangeShape(m_FontStyle, style); }
    float LineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing) { ChangeShape(m_LineSpacing, spacing); }
    bool SupportRichText() const { return m_RichText; }
    void SetSupportRichText(bool supports) { ChangeShape(m_RichText, supports); }
    TextAnchor Alignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor alignment) { ChangeMesh(m_Alignment, alignment); }
    HorizontalWrapMode HorizontalOverflow() const { return m_HorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { ChangeShape(m_HorizontalOverflow, mode); }
    VerticalWrapMode VerticalOverflow() const { return m_VerticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { ChangeShape(m_VerticalOverflow, mode); }
    bool ResizeTextForBestFit() const { return m_BestFit; }
    void SetResizeTextForBestFit(bool resizes) { ChangeShape(m_BestFit, resizes); }
    int ResizeTextMinSize() const { return m_MinSize; }
    void SetResizeTextMinSize(int size) { ChangeShape(m_MinSize, size); }
    int ResizeTextMaxSize() const { return m_MaxSize; }
    void SetResizeTextMaxSize(int size) { ChangeShape(m_MaxSize, size); }

    /// The generator's pixels for each local unit: the canvas's scale factor.
    float PixelsPerUnit() const;
    TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
    /// What laid out the mesh at its last rebuild.
    TextGenerator& CachedTextGenerator() { return m_Generator; }

    // In local units.
    virtual float PreferredWidth() const;
    /// At the present width.
    virtual float PreferredHeight() const { return PreferredHeightOf(m_Text); }

    Ref<Material> DefaultMaterial() const override;
    Handle<Texture> MainTexture() const override;
    LayoutSizes GetLayoutSizes(LayoutAxis axis) override;

protected:
    virtual GlyphMode GetGlyphMode() const { return GlyphMode::Coverage; }
    /// Whether links are tags, which the generator lists as runs.
    virtual bool ReadsLinks() const { return false; }

    // For a subclass that shows something other than `GetText`.
    void PopulateMeshWith(VertexHelper& mesh, std::string_view text);
    float PreferredHeightOf(std::string_view text) const;

    void OnPopulateMesh(VertexHelper& mesh) override { PopulateMeshWith(mesh, m_Text); }
    void OnCanvasChanged() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ShownTexts;

    std::string m_Text;
    Ref<Font> m_Font;
    int m_FontSize = 14;
    FontStyle m_FontStyle = FontStyle::Normal;
    float m_LineSpacing = 1;
    bool m_RichText = true;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode m_HorizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_VerticalOverflow = VerticalWrapMode::Truncate;
    bool m_BestFit = false;
    int m_MinSize = 10;
    int m_MaxSize = 40;

    TextGenerator m_Generator;
    bool m_Generating = false;
};

/// A text drawn from distance fields, which stays sharp at any scale.
class SdfText : public Text {
protected:
    GlyphMode GetGlyphMode() const override { return GlyphMode::DistanceField; }
};

}  // namespace kiln
