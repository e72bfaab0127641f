#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/event.h"
#include "platform/toolkit/events/handlers.h"
#include "platform/toolkit/graphics/text.h"

namespace zib {

/// Raised with the name of the link that was clicked.
using ClickHrefEvent = kiln::Event<std::string>;

/// One link of a rich text.
struct HrefInfo {
    static void Describe(kiln::Class<HrefInfo>& type);

    int startIndex = 0;  ///< Of its first vertex in the text's mesh.
    int endIndex = -1;   ///< Of its last vertex.
    std::string name;
    kiln::Color color = kiln::Color::White();
    std::string content;  ///< With the tags inside it.
    /// One for each line that it covers, in the text's local units.
    std::vector<kiln::Rect> boxes;
};

/// A text whose `<a href=NAME>...</a>` spans are links: the tags take no room, each line of a link is underlined, and
/// a click on one opens a web address through the platform, or else raises `onClickHref` with the name. A link that
/// stands directly inside `<color=#RRGGBB>...</color>` is underlined in that colour.
class RichText final : public kiln::Text, public kiln::IPointerClickHandler {
public:
    static void Describe(kiln::Class<RichText>& type);

    /// Whether a link's name opens in the platform's browser rather than going to the scripts.
    static bool IsWebAddress(std::string_view name);
    /// Six hexadecimal digits, of which a longer number keeps the last six. Unreadable, it is white.
    static kiln::Color ConvertColorHex2Color(std::string_view hexStr);
    /// How many underscores underline a box: the nearest whole number, halves to even, and at least one.
    static int UnderscoreCount(float boxWidth, float underscoreWidth);
    /// What the text shows: the text without its link tags.
    static std::string GetOutputText(std::string_view text);

    ClickHrefEvent& onClickHref() { return m_OnClickHref; }
    const std::vector<HrefInfo>& HrefInfos() const { return m_HrefInfos; }
    const std::vector<kiln::Handle<kiln::Text>>& Underlines() const { return m_UnderlineTextLst; }

    void OnPointerClick(kiln::PointerEventData& eventData) override;
    /// Moves the links behind that vertex two quads back.
    void HrefInfosIndexAdjust(int imgIndex);

    bool UnderlineIncludeOutline = true;
    bool UseCustomUnderlineColor = false;
    kiln::Color CustomunderlineColor = kiln::Color::White();

protected:
    bool ReadsLinks() const override { return true; }
    void OnPopulateMesh(kiln::VertexHelper& mesh) override;
    void OnDisable() override;
    void OnDestroy() override { m_Corou.Stop(); }

private:
    void ReadLinks(std::span<const kiln::Vertex> vertices);
    void ColorLinks();
    kiln::Routine CreateUnderline();
    kiln::Handle<kiln::Text> GetFreeUnderlineTxt();
    void UpdateUnderline(kiln::Text& under, const HrefInfo& hrefInfo, const kiln::Rect& boxRect) const;

    std::vector<HrefInfo> m_HrefInfos;
    std::vector<kiln::Handle<kiln::Text>> m_UnderlineTextLst;
    ClickHrefEvent m_OnClickHref;
    kiln::RoutineHandle m_Corou;
};

}  // namespace zib
