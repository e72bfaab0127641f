/*
 * Fits a rectangle to the width of the text beside it. Waking finds both components and takes the
 * layout settings; each update then measures the text and writes its width plus the margin, with
 * the height the rectangle has.
 */
#include "widgets/text/text_auto_shrunk.h"

#include "platform/reflect/class.h"
#include "platform/toolkit/graphics/text.h"

namespace zib {

namespace {
/// On each side of the text together.
constexpr float kMargin = 2;
}  // namespace

void TextAutoShrunk::OnWake() {
    m_Rect = GetGameObject().GetComponent<kiln::RectTransform>();
    m_Text = GetComponent<kiln::Text>();
    if (m_Rect) {
        m_OriginSize = m_Rect->GetRect().Size();
        m_CachedSize.y = m_OriginSize.y;
    }
    if (m_Text) textGenerationSettings = m_Text->GetGenerationSettings({});
}

void TextAutoShrunk::Kiln_ForceShrunk() {
    if (!m_Text || !m_Rect) return;
    // The measured width is in scaled units, and dividing by the factor brings it to the
    // rectangle's own: 300 at a factor of 2 is 150, which makes a rectangle 152 wide.
    allTextWidth = kiln::TextGenerator::GetPreferredWidth(m_Text->GetText(), textGenerationSettings) /
                   textGenerationSettings.scaleFactor;
    const kiln::Vector2 size = m_Rect->GetRect().Size();
    // Negated so that a width that is not a number is refused along with zero; the rectangle then
    // keeps its last size.
    if (!(allTextWidth > 0) || allTextWidth == size.x) return;
    m_CachedSize = {allTextWidth + kMargin, size.y};
    m_Rect->SetSizeDelta(m_CachedSize);
}

void TextAutoShrunk::Describe(kiln::Class<TextAutoShrunk>& type) {
    type.Summary("Keeps its rectangle two units wider than the text on its object, in every frame.")
        .Field("allTextWidth", &TextAutoShrunk::allTextWidth)
        .Doc("The text's width when it was last measured.")
        .Field("m_OriginSize", &TextAutoShrunk::m_OriginSize)
        .Doc("The rectangle's size when it woke.")
        .Field("m_CachedSize", &TextAutoShrunk::m_CachedSize)
        .Doc("The size last given to the rectangle.")
        .Method("Kiln_ForceShrunk", &TextAutoShrunk::Kiln_ForceShrunk)
        .Doc("Measures the text and fits the rectangle to it now.");
}

KILN_CLASS(TextAutoShrunk, kiln::Behaviour);

}  // namespace zib
