/*
 * Checks translated texts against the boxes that show them, and finds the path and the canvas
 * scale of a node. `GetTextGenerator` turns a text component into layout settings; the two checks
 * run a generator with settings of that type and judge the vertices or the lines it yields. Both
 * return true for a text that passes, clear the message on entry and fill it just before they
 * return false. They lay out in the caller's generator, so whatever it held before is replaced.
 */
#include "widgets/text/text_util.h"

#include <algorithm>

#include "core/log/debugger.h"
#include "platform/base/bytes/digest.h"
#include "platform/base/strings.h"
#include "platform/reflect/class.h"
#include "platform/toolkit/canvas/canvas.h"
#include "platform/toolkit/graphics/text.h"
#include "platform/toolkit/layout/fitters.h"

namespace zib {
namespace {

using namespace kiln;

using Range = std::pair<char32_t, char32_t>;

// Both bounds belong to the range. Japanese kanji share this block, so `HasChinese` is true of a
// Japanese text that uses them.
constexpr Range kChinese[] = {{0x4E00, 0x9FA5}};
// Kana only. A text written in kanji alone has none of these, so `HasJapan` is false for it while
// `HasChinese` is true.
constexpr Range kJapanese[] = {{0x3040, 0x309F}, {0x30A0, 0x30FF}, {0x31F0, 0x31FF}};
/// A Latin text is about this much wider once translated into English.
constexpr float kEnglishWidening = 1.2f;
// Characters after which a line may begin. The bracket is here because a rich-text tag can stand
// between the space and the first letter of the next line.
constexpr std::u32string_view kBreaksAfter = U"\n >";

template <size_t kCount>
bool HasAnyOf(std::string_view text, const Range (&ranges)[kCount]) {
    // Kept between calls so that its storage can be reused, and one for each thread so that
    // concurrent calls do not write to the same buffer.
    thread_local std::u32string codes;
    ToUtf32(text, codes);
    return std::ranges::any_of(codes, [&](char32_t c) {
        return std::ranges::any_of(ranges, [c](Range range) { return c >= range.first && c <= range.second; });
    });
}

/// Which axes a content size fitter on the object sizes by the text.
std::pair<bool, bool> FittedAxes(const GameObject& object) {
    // Only `PreferredSize` makes an axis follow the text. With no fitter, or with another mode on
    // an axis, the box keeps a size of its own there and has to be checked.
    const auto fitter = object.GetComponent<ContentSizeFitter>();
    if (!fitter) return {false, false};
    using enum ContentSizeFitter::FitMode;
    return {fitter->HorizontalFit() == PreferredSize, fitter->VerticalFit() == PreferredSize};
}

}  // namespace

int32_t TextUtil::GetHasCode(std::string_view str) {
    return StringHash(ToUpper(str));
}

std::string TextUtil::GetNodePath(const Transform* node) {
    if (!node) {
        Debugger::LogError("GetNodePath error, node is null");
        return {};
    }
    std::vector<std::string_view> names;
    // Climbs from the node to its root, so the names are gathered leaf first and joined in
    // reverse: Button, Panel, Root gives "Root/Panel/Button".
    for (const Transform* at = node; at; at = at->Parent().Get()) names.push_back(at->GetGameObject().Name());
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (!path.empty()) path += '/';
        path += *name;
    }
    return path;
}

bool TextUtil::HasChinese(std::string_view str) {
    return HasAnyOf(str, kChinese);
}

bool TextUtil::HasJapan(std::string_view str) {
    return HasAnyOf(str, kJapanese);
}

TextGenerationSettings TextUtil::GetTextGenerator(const RectTransform& rectCom, const Text& txtCom, float scaleFactor) {
    // A text that wraps and fits itself may shrink down to its smallest size, so it is measured at
    // that size with fitting switched off: size 30 with a minimum of 12 is laid out at 12. A text
    // that fails even then has no smaller size left to try.
    const bool fitsBest = txtCom.HorizontalOverflow() == HorizontalWrapMode::Wrap && txtCom.ResizeTextForBestFit();
    return {
        .font = txtCom.GetFont(),
        .color = Color::Clear(),
        .fontSize = fitsBest ? std::min(txtCom.FontSize(), txtCom.ResizeTextMinSize()) : txtCom.FontSize(),
        .fontStyle = txtCom.GetFontStyle(),
        .lineSpacing = txtCom.LineSpacing(),
        .richText = txtCom.SupportRichText(),
        .scaleFactor = scaleFactor,
        .textAnchor = txtCom.Alignment(),
        .resizeTextForBestFit = false,
        .horizontalOverflow = txtCom.HorizontalOverflow(),
        .verticalOverflow = txtCom.VerticalOverflow(),
        .generationExtents = rectCom.GetRect().Size(),
        .pivot = {},
    };
}

bool TextUtil::TextIsLegal(std::string_view langKey, const RectTransform& rectCom, const Text& txtCom,
                           TextGenerator& txGenerator, std::string_view value, const TextGenerationSettings& txSetting,
                           std::string& errStr) {
    errStr.clear();
    txGenerator.Populate(value, txSetting);
    const std::span<const Vertex> vertices = txGenerator.Vertices();
    // No vertices means nothing visible to overflow, and the bounds below need a first vertex to
    // start from.
    if (vertices.empty()) return true;
    // Starts from a real vertex, not from zero, which would count the origin in: vertices from x
    // 40 to 90 are 50 wide, not 90.
    Vector2 min(vertices[0].position);
    Vector2 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, Vector2(vertex.position));
        max = glm::max(max, Vector2(vertex.position));
    }
    const auto [widthFits, heightFits] = FittedAxes(txtCom.GetGameObject());
    const Vector2 box = rectCom.GetRect().Size();
    // A wrapping text is broken at the box's edge, so only an overflowing one is tested for width;
    // too much wrapped text shows up as height instead.
    if (txtCom.HorizontalOverflow() == HorizontalWrapMode::Overflow && !widthFits) {
        // For "EN", a measured width of 100 counts as 120 and fails in a box of 110, though it
        // would pass under another key. The message gives the widened figure.
        const float width = (max.x - min.x) * (langKey == "EN" ? kEnglishWidening : 1);
        if (width > box.x) {
            errStr = Format("内容宽度={0} > 框宽度={1}, 文本内容={2}", width, box.x, txtCom.GetText());
            return false;
        }
    }
    // As with the width, a text exactly as large as the box still fits.
    if (!heightFits && box.y < max.y - min.y) {
        errStr = Format("内容高度={0} > 框高度={1}, 文本内容={2}", max.y - min.y, box.y, txtCom.GetText());
        return false;
    }
    return true;
}

bool TextUtil::TextIsNewLineError(std::string_view langKey, const RectTransform& rectCom, TextGenerator& txGenerator,
                                  std::string_view trimValue, const TextGenerationSettings& txSetting,
                                  bool isCheckWidth, std::string& errStr) {
    errStr.clear();
    // Without a key the language is judged by the characters, and only when the switch is on. With
    // a key other than "CN" or "JP" the check runs whatever the switch says.
    if (langKey.empty() && (!m_OpenCheckText || HasChinese(trimValue) || HasJapan(trimValue))) return true;
    if (langKey == "CN" || langKey == "JP") return true;
    // Any fitter on the object ends the check, whichever axes it sizes, unlike in `TextIsLegal`,
    // which looks at each axis.
    if (rectCom.GetGameObject().GetComponent<ContentSizeFitter>()) return true;

    txGenerator.Populate(trimValue, txSetting);
    const std::span<const TextLineInfo> lines = txGenerator.Lines();
    if (lines.size() > 1) {
        // Decoded because line starts count characters, not bytes; indexing the UTF-8 text would
        // land in the wrong place after the first non-ASCII letter.
        const std::u32string codes = ToUtf32(trimValue);
        // The first line begins with the text itself, so no break comes before it.
        for (const TextLineInfo& line : lines.subspan(1)) {
            const auto start = static_cast<size_t>(line.startCharIdx);
            // Looks at the character before the line. In "Hello world" a line starting at 6
            // follows the space at 5 and passes; a start at 8 follows the "o" at 7 and is
            // reported. The range tests come first because they guard the index.
            if (start == 0 || start > codes.size() || kBreaksAfter.find(codes[start - 1]) != kBreaksAfter.npos)
                continue;
            errStr = Format("文本内容 : {0}", trimValue);
            return false;
        }
        return true;
    }
    // Reached with at most one line. The width counts only on request and only for an object
    // active in the scene.
    if (lines.size() == 1 && isCheckWidth && rectCom.GetGameObject().ActiveInHierarchy()) {
        const float width = TextGenerator::GetPreferredWidth(trimValue, txSetting);
        const float boxWidth = rectCom.GetRect().width;
        if (width > boxWidth) {
            errStr = Format("内容宽度={0} > 框宽度={1}, 文本内容 : {2}", width, boxWidth, trimValue);
            return false;
        }
    }
    return true;
}

float TextUtil::GetScaleFactorRunning(const Transform* tr) {
    if (!tr) return 1;
    Handle<Canvas> highest;
    // Stops at the root without looking at it, and each canvas found replaces the one below. For
    // Root/CanvasA/Panel/CanvasB/Label the answer is CanvasA's factor; for the root itself it is
    // 1.
    for (const Transform* at = tr; at && at->Parent(); at = at->Parent().Get()) {
        if (const auto canvas = at->GetComponent<Canvas>()) highest = canvas;
    }
    return highest ? highest->ScaleFactor() : 1;
}

void TextUtil::Describe(Class<TextUtil>& type) {
    // The generator comes in as a copy, so that what a script made stays as it was.
    const auto isLegal = [](std::string_view langKey, const RectTransform& rect, const Text& text,
                            TextGenerator generator, std::string_view value, const TextGenerationSettings& settings,
                            std::string& error) {
        return TextIsLegal(langKey, rect, text, generator, value, settings, error);
    };
    const auto isNewLineError = [](std::string_view langKey, const RectTransform& rect, TextGenerator generator,
                                   std::string_view value, const TextGenerationSettings& settings, bool isCheckWidth,
                                   std::string& error) {
        return TextIsNewLineError(langKey, rect, generator, value, settings, isCheckWidth, error);
    };
    type.Summary(
            "What the scripts' tools use to check translated texts: whether a text fits its box and breaks its lines "
            "only where it may. The messages are meant for the people who translate.")
        .Static("GetHasCode", &GetHasCode)
        .Doc("The same for texts that differ only in ASCII case.", {"str"})
        .Static("GetNodePath", &GetNodePath)
        .Doc("\"Root/Panel/Button\".", {"node"})
        .Static("HasChinese", &HasChinese)
        .Doc("Whether the text holds a Chinese character.", {"str"})
        .Static("HasJapan", &HasJapan)
        .Doc("Hiragana, katakana or their phonetic extensions.", {"str"})
        .Static("GetTextGenerator", &GetTextGenerator)
        .Doc("The settings with which the text lays itself out in the rectangle.", {"rectCom", "txtCom", "scaleFactor"})
        .Static("TextIsLegal", isLegal)
        .Doc(
            "Whether the value, laid out with the settings, fits the rectangle; the message for the translators comes "
            "back second.",
            {"langKey", "rect", "text", "generator", "value", "settings", "error"})
        .Static("TextIsNewLineError", isNewLineError)
        .Doc("Whether the value's lines break only where they may; the message for the translators comes back second.",
             {"langKey", "rect", "generator", "value", "settings", "isCheckWidth", "error"})
        .Static("GetScaleFactorRunning", &GetScaleFactorRunning)
        .Doc("Of the highest canvas on the node or above it, leaving out the root; 1 when there is none.", {"tr"})
        .StaticField("m_OpenCheckText", &m_OpenCheckText)
        .Doc("Whether a text without a language key has its lines checked.");
}

KILN_CLASS(TextUtil);

}  // namespace zib
