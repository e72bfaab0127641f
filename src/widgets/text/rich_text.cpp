/*
 * Turns the anchor spans of a text into links that can be clicked and are underlined. Building the
 * mesh drives it all: ReadLinks turns the text generator's runs into `m_HrefInfos`, with one box
 * per line of each link, and ColorLinks scans the raw text for their colours. A routine then waits
 * a frame and lays child texts full of underscores under the boxes. Clicks are tested against the
 * same boxes, so underlines and clickable areas both follow the last layout.
 */
#include "widgets/text/rich_text.h"

#include "core/log/debugger.h"
#include "core/slots.h"
#include "platform/base/strings.h"
#include "platform/render/camera.h"
#include "platform/toolkit/graphics/shadow.h"
#include "platform/toolkit/layout/fitters.h"

namespace zib {
namespace {

using namespace kiln;

/// A quad starts a new line when it begins this much left of the one before it.
constexpr float m_Precision = 0.0001f;
/// How far below the middle of its line an underline stands.
constexpr float kUnderlineDrop = 2;
constexpr int kVerticesPerCharacter = 4;
constexpr size_t kLeastAddressLength = 3;
constexpr uint32_t kColorBits = 0xFFFFFF;

bool IsAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

/// Each line of the quads from `first` to `last`: a quad that begins left of the vertex before it starts another.
void FindBoxes(std::span<const Vertex> vertices, int first, int last, std::vector<Rect>& boxes) {
    boxes.clear();
    // A link whose vertices start past the end of the mesh gets no box, so it has no underline and
    // cannot be clicked.
    if (first < 0 || first >= std::ssize(vertices)) return;
    Vector2 min = Vector2(vertices[first].position);
    Vector2 max = min;
    float previousX = min.x;
    // `last` itself is not read. ReadLinks passes the index of the link's last vertex, so the
    // final quad counts with three corners, which are enough to span an upright rectangle.
    for (int i = first; i < last && i < std::ssize(vertices); ++i) {
        const Vector2 position(vertices[i].position);
        // Tested only at the first vertex of a quad, since the corners within one also step back
        // to the left. If the vertex before stands at x = 120 and the next quad begins at -100,
        // the box so far is closed and a new one starts there.
        if (i % kVerticesPerCharacter == 0 && position.x + m_Precision < previousX) {
            boxes.push_back(Rect::FromCorners(min, max));
            min = max = position;
        } else {
            min = glm::min(min, position);
            max = glm::max(max, position);
        }
        previousX = position.x;
    }
    boxes.push_back(Rect::FromCorners(min, max));
}

}  // namespace

bool RichText::IsWebAddress(std::string_view name) {
    // The end of the text may stand before a last line feed.
    if (name.ends_with('\n')) name.remove_suffix(1);
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (!name.starts_with(scheme)) continue;
        const std::u32string rest = ToUtf32(name.substr(scheme.size()));
        return rest.size() >= kLeastAddressLength && rest.find_first_of(U"\r\n") == rest.npos;
    }
    return false;
}

Color RichText::ConvertColorHex2Color(std::string_view hexStr) {
    const std::string_view digits = Trim(hexStr);
    uint32_t value = 0;
    // Reading must use up all the digits, so a leading # or a stray letter gives white, as does a
    // value too large for 32 bits. Fewer than six digits count from the right: "FF" is pure blue.
    // With eight, the mask below drops the first two: "80FF8000" becomes 255, 128, 0.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return Color::White();
    }
    value &= kColorBits;
    return Color32{static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value),
                   255}
        .ToColor();
}

std::string RichText::GetOutputText(std::string_view text) {
    StyledText characters;
    ReadMarkup(text, {.styles = false, .links = true}, characters);
    std::u32string shown;
    for (const StyledCharacter& character : characters) {
        if (!character.isTag) shown += character.code;
    }
    return ToUtf8(shown);
}

void RichText::OnPopulateMesh(VertexHelper& mesh) {
    // Fills the mesh and the generator's runs, both of which ReadLinks needs. The underlines wait
    // for the routine, so no child object is touched while the mesh is being built. Stopping the
    // earlier routine first means that two layouts in one frame lead to a single pass.
    PopulateMeshWith(mesh, GetText());
    ReadLinks(mesh.Vertices());
    m_Corou.Stop();
    m_Corou = StartRoutine(CreateUnderline());
}

void RichText::ReadLinks(std::span<const Vertex> vertices) {
    const std::span<const TextRun> runs = CachedTextGenerator().Runs();
    thread_local std::u32string codes;
    ToUtf32(GetText(), codes);
    // Entries are reused from the last layout, so the loop has to set every field again, white
    // included: ColorLinks writes a colour only where it finds one.
    m_HrefInfos.resize(runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        const TextRun& run = runs[i];
        HrefInfo& link = m_HrefInfos[i];
        link.startIndex = run.firstVertex;
        // The run's end is exclusive and this index is inclusive: vertices 8 to 20 give 8 and 19.
        // An empty run ends one before its start, and gets no boxes.
        link.endIndex = run.endVertex - 1;
        link.name = run.name;
        link.color = Color::White();
        link.content = ToUtf8(std::u32string_view(codes).substr(run.contentStart, run.contentEnd - run.contentStart));
        if (run.endVertex > run.firstVertex) {
            FindBoxes(vertices, link.startIndex, link.endIndex, link.boxes);
        } else {
            link.boxes.clear();
        }
    }
    ColorLinks();
}

void RichText::ColorLinks() {
    constexpr std::string_view kColorOpening = "<color=#";
    constexpr std::string_view kLinkOpening = "<a href=";
    constexpr std::string_view kEnd = "</a></color>";
    if (m_HrefInfos.empty()) return;
    const std::string_view text = GetText();
    // Accepts a link only when its opening follows the colour's closing bracket at once and its
    // name holds no space. For a colour opening at 0 with six digits, `digits` is 8, `digitsEnd`
    // 14 and `name` 23. A failed match resumes one character on, so a colour nested inside another
    // is still tried; a successful one resumes after the closing tags.
    for (size_t at = text.find(kColorOpening); at != text.npos; at = text.find(kColorOpening, at + 1)) {
        const size_t digits = at + kColorOpening.size();
        const size_t digitsEnd = text.find('>', digits);
        if (digitsEnd == text.npos || digitsEnd == digits) continue;
        if (text.substr(digitsEnd + 1, kLinkOpening.size()) != kLinkOpening) continue;
        const size_t name = digitsEnd + 1 + kLinkOpening.size();
        size_t nameEnd = name;
        while (nameEnd < text.size() && text[nameEnd] != '>' && !IsAsciiSpace(text[nameEnd])) ++nameEnd;
        if (nameEnd == name || nameEnd == text.size() || text[nameEnd] != '>') continue;
        const size_t end = text.find(kEnd, nameEnd);
        // Nor would any later opening find one.
        if (end == text.npos) return;
        const Color color = ConvertColorHex2Color(text.substr(digits, digitsEnd - digits));
        for (HrefInfo& link : m_HrefInfos) {
            // Matched by name and not by position, so links that share a name share a colour, and
            // the last one found wins.
            if (link.name == text.substr(name, nameEnd - name)) link.color = color;
        }
        at = end + kEnd.size() - 1;
    }
}

// Underlines

void RichText::OnDisable() {
    m_Corou.Stop();
    Text::OnDisable();
}

Routine RichText::CreateUnderline() {
    co_await NextFrame();
    // Hides every underline before showing as many as there are boxes: going from three boxes to
    // two leaves the third text hidden, ready for a later layout.
    for (const Handle<Text>& under : m_UnderlineTextLst) {
        if (under) under->GetGameObject().SetActive(false);
    }
    size_t used = 0;
    for (const HrefInfo& link : m_HrefInfos) {
        for (const Rect& box : link.boxes) {
            // A new text is appended to the list, at index `used`, so the count and the list stay
            // in step.
            const Handle<Text> under =
                used < m_UnderlineTextLst.size() ? m_UnderlineTextLst[used] : GetFreeUnderlineTxt();
            ++used;
            if (!under) continue;
            under->GetGameObject().SetActive(true);
            UpdateUnderline(*under, link, box);
        }
    }
}

Handle<Text> RichText::GetFreeUnderlineTxt() {
    const Handle<GameObject> object = GameObject::Create("underline");
    object->GetOrAddComponent<RectTransform>();
    const Handle<Text> text = object->AddComponent<Text>();
    // Decided when the text is made; turning the option on later adds no outline to the underlines
    // that exist.
    if (UnderlineIncludeOutline) object->AddComponent<Outline>();
    const auto fitter = object->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Transform& transform = object->GetTransform();
    transform.SetParent(GetTransform());
    transform.SetPosition({});
    transform.SetRotation(Quaternion(1, 0, 0, 0));
    transform.SetLocalScale(Vector3(1));
    m_UnderlineTextLst.push_back(text);
    return text;
}

void RichText::UpdateUnderline(Text& under, const HrefInfo& hrefInfo, const Rect& boxRect) const {
    RectTransform& rect = under.GetRectTransform();
    rect.SetAnchoredPosition3D({});
    rect.SetAnchorMin(Vector2(0.5f));
    rect.SetAnchorMax(Vector2(0.5f));
    // The boxes are in this text's local units and the underline is its child, so a box's centre
    // serves directly as a local position.
    rect.SetLocalPosition({boxRect.Center().x, boxRect.Center().y - kUnderlineDrop, 0});
    under.SetFont(GetFont());
    under.SetFontSize(FontSize());
    // The underline lies over the link, and would otherwise take clicks meant for this text.
    under.SetRaycastTarget(false);
    under.SetAlignment(TextAnchor::MiddleCenter);
    const auto outline = under.GetComponent<Outline>();
    const auto own = GetComponent<Outline>();
    if (outline && own) {
        outline->SetEffectColor(own->EffectColor());
        outline->SetEffectDistance(own->EffectDistance());
    }
    under.SetColor(UseCustomUnderlineColor ? CustomunderlineColor : hrefInfo.color);
    // A single underscore is set first to measure its width, which depends on the font and size
    // set above. The real run is then made from that width.
    under.SetText("_");
    under.SetText(std::string(UnderscoreCount(boxRect.width, under.PreferredWidth()), '_'));
}

int RichText::UnderscoreCount(float boxWidth, float underscoreWidth) {
    // A font without an underscore still underlines with one.
    if (!(underscoreWidth > 0)) return 1;
    // A box 100 wide with underscores of 12 gives 8.33, so 8; a box of 4 rounds to 0 and is raised
    // to 1.
    return std::max(1, RoundToInt(boxWidth / underscoreWidth));
}

// Clicks

void RichText::OnPointerClick(PointerEventData& eventData) {
    const auto point =
        RectTransformUtility::ScreenPointToLocalPoint(GetTransform(), eventData.position, eventData.PressEventCamera());
    if (!point) return;
    // The first box that holds the point settles the click, so one click opens or reports one link
    // at most.
    for (const HrefInfo& link : m_HrefInfos) {
        for (const Rect& box : link.boxes) {
            if (!box.Contains(*point)) continue;
            // The scripts may change the text, and with it the links.
            const std::string name = link.name;
            if (IsWebAddress(name)) {
                Debugger::Log("PreInvokeHref + " + name);
                Slots::OpenSchemeUrl(name, nullptr);
            } else {
                m_OnClickHref.Invoke(name);
            }
            return;
        }
    }
}

void RichText::HrefInfosIndexAdjust(int imgIndex) {
    constexpr int kShift = 2 * kVerticesPerCharacter;
    for (HrefInfo& link : m_HrefInfos) {
        // A link that starts at `imgIndex` or before it stays put. With `imgIndex` 10, a link over
        // 24 to 35 moves to 16 to 27. The boxes are not touched, so clicks and underlines stay
        // where they were.
        if (link.startIndex <= imgIndex) continue;
        link.startIndex -= kShift;
        link.endIndex -= kShift;
    }
}

void HrefInfo::Describe(kiln::Class<HrefInfo>& type) {
    type.Summary("One link of a rich text.")
        .Field("startIndex", &HrefInfo::startIndex)
        .Doc("Of its first vertex in the text's mesh.")
        .Field("endIndex", &HrefInfo::endIndex)
        .Doc("Of its last vertex.")
        .Field("name", &HrefInfo::name)
        .Doc("The link's name, from its `href`.")
        .Field("color", &HrefInfo::color)
        .Doc("The colour of the link's underline.")
        .Field("content", &HrefInfo::content)
        .Doc("With the tags inside it.")
        .Field("boxes", &HrefInfo::boxes)
        .Doc("One for each line that it covers, in the text's local units.");
}

// The click event is registered under two names that reach the same field, so a listener added
// through either is raised by the same click.
void RichText::Describe(kiln::Class<RichText>& type) {
    type.Summary(
            "A text whose `<a href=NAME>...</a>` spans are links: the tags take no room, each line of a link is "
            "underlined, and a click on one opens a web address through the platform, or else raises `onClickHref` "
            "with the name. A link that stands directly inside `<color=#RRGGBB>...</color>` is underlined in that "
            "colour.")
        .StoredField("UnderlineIncludeOutline", &RichText::UnderlineIncludeOutline)
        .Doc("Whether the underlines copy the text's outline.")
        .StoredField("UseCustomUnderlineColor", &RichText::UseCustomUnderlineColor)
        .Doc("Whether every underline takes `CustomunderlineColor` rather than its link's colour.")
        .StoredField("CustomunderlineColor", &RichText::CustomunderlineColor)
        .Doc("The underlines' colour when `UseCustomUnderlineColor` is on.")
        .StoredField("m_OnClickHref", &RichText::m_OnClickHref)
        .Doc("Raised with the name of a clicked link that is no web address.")
        .Field("onClickHref", &RichText::m_OnClickHref)
        .Doc("Raised with the name of a clicked link that is no web address.")
        .Property("m_HrefInfos", &RichText::HrefInfos)
        .Doc("The text's links, as its last layout found them.")
        .Property("m_UnderlineTextLst", &RichText::Underlines)
        .Doc("The texts that draw the underlines.")
        .Method("HrefInfosIndexAdjust", &RichText::HrefInfosIndexAdjust)
        .Doc("Moves the links behind that vertex two quads back.", {"imgIndex"})
        .Static("GetOutputText", &RichText::GetOutputText)
        .Doc("What the text shows: the text without its link tags.", {"text"})
        .Static("ConvertColorHex2Color", &RichText::ConvertColorHex2Color)
        .Doc("Six hexadecimal digits, of which a longer number keeps the last six. Unreadable, it is white.",
             {"hexStr"})
        .Static("IsWebAddress", &RichText::IsWebAddress)
        .Doc("Whether a link's name opens in the platform's browser rather than going to the scripts.", {"name"});
}

KILN_CLASS(HrefInfo);
KILN_CLASS(RichText, kiln::Text);

}  // namespace zib
