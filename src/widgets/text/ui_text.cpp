/*
 * Applies bound properties and script commands to a text and to the outline and shadow components
 * on its object. Properties set the content, font, colour and alignment, and a text value can be
 * cut to the rectangle's width on the way. Commands read their arguments by position from 1 and go
 * to small helpers, which do nothing when the effect they style is absent. A rolling number runs
 * on a tween held by the widget, so that a new roll can end the one before. The distance-field
 * variant takes its content alone.
 */
#include "widgets/text/ui_text.h"

#include "core/log/debugger.h"
#include "platform/base/strings.h"
#include "platform/reflect/class.h"
#include "ui/keyed_binders.h"
#include "widgets/mesh_effects/thick_outline_opt.h"
#include "widgets/mesh_effects/thick_outline_opt_shadow.h"

namespace zib {
namespace {

/// Red, green and blue are arguments 2 to 4, unless a later one spells the colour in hexadecimal.
std::optional<kiln::Color> EffectColor(const CommandArguments& arguments, int hexIndex) {
    // The argument holds the digits without the hash sign, which is added for parsing: "FF8800" is
    // read as "#FF8800". When it is empty the three channel arguments are used. A spelling that
    // does not parse yields no colour, and both callers then keep the one they have.
    const std::string hex = arguments.Text(hexIndex);
    if (hex.empty()) return kiln::Color{arguments.Number(2), arguments.Number(3), arguments.Number(4)};
    const auto parsed = kiln::Color::Parse("#" + hex);
    if (!parsed) Debugger::LogErrorFormat("Cant parse colorStr: {0}", hex);
    return parsed;
}

template <class Effect>
void EnableAll(kiln::GameObject& object, bool enabled) {
    for (const auto& effect : object.GetComponents<Effect>()) effect->SetEnabled(enabled);
}

}  // namespace

void UIText::OnPropertyChange(PropertyObject& obj) {
    using enum DynamicPropertyType;
    switch (obj.PropertyType) {
        case Font: return KeyedBinders::LoadFont(*this, TextOf(obj), OwnerId());
        case Color: return SetColor(ColorOf(obj));
        case TextFloat: return SetText(kiln::ToText(NumberOf(obj)));
        case TxtAlignment: return SetAlignment(kiln::TextAnchor(IntegerOf(obj)));
        case Text:
            // Setting an equal text is skipped. The comparison uses the uncut value, so a value
            // that was shortened last time differs from what is shown and is cut again, to the
            // same result if the width and style have not changed.
            if (const std::string value = TextOf(obj); value != GetText())
                SetText(LimitWidth ? CutToWidth(value) : value);
            return;
        default: return;
    }
}

// Tries the whole value first, then drops one character at a time from the end and measures again
// with the dots added: "Hello", "Hell...", "Hel..." and so on. An empty value comes back empty.
std::string UIText::CutToWidth(const std::string& value) const {
    const kiln::Vector2 size = GetRectTransform().GetRect().Size();
    const kiln::TextGenerationSettings settings = GetGenerationSettings(size);
    const auto fits = [&](std::string_view text) {
        // The preferred width is scaled and the rectangle's is not, so the factor is divided out
        // before they are compared.
        return kiln::TextGenerator::GetPreferredWidth(text, settings) / settings.scaleFactor <= size.x;
    };

    std::string candidate = value;
    // Works on decoded characters, since removing bytes could split a UTF-8 sequence. When nothing
    // fits, the last round leaves just "...", and the empty `kept` ends the loop even if the dots
    // are too wide.
    for (std::u32string kept = kiln::ToUtf32(value); !kept.empty() && !fits(candidate);) {
        kept.pop_back();
        candidate = kiln::ToUtf8(kept) + "...";
    }
    return candidate;
}

void UIText::OnCommand(UITextCMDType command, const CommandArguments& arguments) {
    using enum UITextCMDType;
    switch (command) {
        case FontSize: return ChangeFontSize(arguments.Integer(1));
        case ThickOutline: return StyleOutline(arguments);
        case ThickOutlineShadow: return StyleShadow(arguments);
        case FontLineSpace: return SetLineSpacing(arguments.Number(1));
        case EnableThickOutline: return EnableAll<ThickOutlineOpt>(GetGameObject(), arguments.Flag(1));
        case EnableThickOutlineShadow: return EnableAll<ThickOutlineOptShadow>(GetGameObject(), arguments.Flag(1));
        case ScrollNum: return RollNumber(arguments.Integer(1), arguments.Integer(2), arguments.Number(3));
        case BestFitSize: SetResizeTextMaxSize(arguments.Integer(1)); return SetResizeTextMinSize(arguments.Integer(2));
    }
}

void UIText::ChangeFontSize(int size) {
    SetFontSize(size);
    // Best fit chooses a size up to its maximum, so without this the old maximum would still limit
    // a text that was made larger.
    if (ResizeTextForBestFit()) SetResizeTextMaxSize(size);
}

void UIText::StyleOutline(const CommandArguments& arguments) {
    const auto outline = GetComponent<ThickOutlineOpt>();
    if (!outline) return;
    outline->SetEnabled(arguments.Flag(1));
    // The width is taken even by an outline switched off, for when it is switched on again.
    outline->OutlineWidth = arguments.Integer(5);
    // The colour arguments are read only when switching on; a colour that did not parse falls back
    // to the present one.
    if (arguments.Flag(1)) outline->OutlineColor = EffectColor(arguments, 6).value_or(outline->OutlineColor);
    // Width and colour are assigned straight to the effect's fields, so the text is told to
    // rebuild its mesh for them to show.
    SetVerticesDirty();
}

void UIText::StyleShadow(const CommandArguments& arguments) {
    const auto shadow = GetComponent<ThickOutlineOptShadow>();
    if (!shadow) return;
    shadow->SetEnabled(arguments.Flag(1));
    // Unlike the outline, a shadow switched off ignores the remaining arguments and keeps its
    // distance and colour.
    if (!arguments.Flag(1)) return;
    shadow->SetEffectDistance({arguments.Integer(5), arguments.Integer(6)});
    // The hexadecimal colour is argument 7 here, not 6, because the distance takes up 5 and 6.
    if (const auto color = EffectColor(arguments, 7)) shadow->SetEffectColor(*color);
}

void UIText::RollNumber(int from, int to, float duration) {
    // Rounded down in both directions: 3.7 shows as 3 whether the number is rising or falling.
    const auto show = [](UIText& self, float value) { self.SetText(kiln::ToText(std::floor(value))); };
    // Ends the earlier roll first; two tweens at once would write to the same text in turn.
    ClearTweener();
    m_Tweener = kiln::Tween::Between<float>(from, to, duration, kiln::Bind(this, show));
}

// Sets the text without the comparison and the width limit that `UIText` has.
void UISdfText::OnPropertyChange(PropertyObject& obj) {
    if (obj.PropertyType == DynamicPropertyType::Text) SetText(TextOf(obj));
    if (obj.PropertyType == DynamicPropertyType::TextFloat) SetText(kiln::ToText(NumberOf(obj)));
}

void UIText::Describe(kiln::Class<UIText>& type) {
    type.Summary("A text that a script fills, styles and can make count up.");
    DescribeBinding(type)
        .StoredField("LimitWidth", &UIText::LimitWidth)
        .Doc("A script's text that is wider than the rectangle is cut, and ends in \"...\".")
        .Method("ClearTweener", &UIText::ClearTweener)
        .Doc("Stops a rolling number where it is.");
}

void UISdfText::Describe(kiln::Class<UISdfText>& type) {
    type.Summary("A distance-field text that a script fills.");
    DescribeBinding(type);
}

KILN_CLASS(UIText, kiln::Text);
KILN_CLASS(UISdfText, kiln::SdfText);
// The names follow the enumeration in the header in its order, from `FontSize` as 1 to `ScrollNum`
// as 8.
KILN_ENUM(UITextCMDType, FontSize, ThickOutline, ThickOutlineShadow, FontLineSpace, BestFitSize, EnableThickOutline,
          EnableThickOutlineShadow, ScrollNum);
KILN_ENUM_SUMMARY(
    UITextCMDType,
    "The commands that a text widget takes, each reading its arguments from `LuaCommandStack.Stack` from 1. The "
    "outline commands work on the thick outline and shadow components of the text's object, and do nothing without.",
    "FontSize: Sets the font size to argument 1, an integer; a text that fits itself takes it as its largest size too.",
    "ThickOutline: Switches the first thick outline on or off by the flag of argument 1 and gives it the width of "
    "argument 5; when on, its colour is red, green and blue from arguments 2 to 4 (0 to 1), or the hexadecimal colour "
    "of argument 6 when that is given (one that does not parse is logged and keeps the colour).",
    "ThickOutlineShadow: Switches the first thick-outline shadow on or off by the flag of argument 1; when on, moves "
    "it "
    "by arguments 5 and 6 (integers) and colours it as `ThickOutline` does, the hexadecimal colour being argument 7.",
    "FontLineSpace: Sets the spacing of the lines to argument 1, 1 being the font's own.",
    "BestFitSize: Sets the largest and the smallest size of a text that fits itself to arguments 1 and 2.",
    "EnableThickOutline: Switches every thick outline of the object on or off by the flag of argument 1.",
    "EnableThickOutlineShadow: Switches every thick-outline shadow of the object on or off by the flag of argument 1.",
    "ScrollNum: Rolls the number shown from argument 1 to argument 2 (integers) over argument 3 seconds, showing whole "
    "numbers, in place of any roll still running.");

}  // namespace zib
