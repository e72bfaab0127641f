/*
 * Shows the part of an editor's text that fits a label, with the caret or selection drawn over it.
 * Show lays out the whole text in m_Layout, ScrollTo picks the range that holds the caret, and
 * only that range goes to the label. Positions count in the whole text, and m_Shift leads from
 * places in the full layout to places in the label. PositionAt and PositionBelow answer from the
 * layout of the last Show.
 */
#include "platform/toolkit/controls/input_label.h"

#include "platform/base/clock.h"
#include "platform/base/strings.h"
#include "platform/reflect/class.h"

namespace kiln {

/// The blinking caret, or the bands of a selection.
class InputCaret final : public Graphic {
public:
    void Show(std::vector<Rect> rects, Color color, bool blinks) {
        ChangeMesh(m_Rects, rects);
        SetColor(color);
        m_Blinks = blinks;
        // Restarts the blinking, so that the caret is lit right after each move.
        m_ShownAt = Time::Unscaled();
    }

private:
    void OnPopulateMesh(VertexHelper& mesh) override {
        for (const Rect& rect : m_Rects) mesh.AddRect(rect, {0, 0, 1, 1}, Color32::From(GetColor()));
    }

    void OnLateUpdate() override {
        constexpr float kPeriod = 1;
        const bool dark = m_Blinks && Repeat(Time::Unscaled() - m_ShownAt, kPeriod) > kPeriod / 2;
        // Blinks through the tint, which leaves the colour set by Show alone.
        SetTint(dark ? Color::Clear() : Color::White());
    }

    std::vector<Rect> m_Rects;
    bool m_Blinks = false;
    float m_ShownAt = 0;
};

namespace {

constexpr float kCaretWidth = 2;
constexpr Color kSelectionColor{0.3f, 0.55f, 1, 0.4f};

Handle<InputCaret> CreateCaret(const Text& label) {
    const auto caret = GameObject::Create("Caret", label.GetTransform())->AddComponent<InputCaret>();
    caret->SetRaycastTarget(false);
    // The same pivot gives it the label's local space.
    caret->GetRectTransform().SetPivot(label.GetRectTransform().Pivot());
    caret->GetRectTransform().Stretch();
    return caret;
}

}  // namespace

void InputLabel::Show(Text& label, const TextEditor& editor, const Look& look) {
    // One star for each character keeps the positions in the label and in the editor the same.
    const std::u32string characters = look.hidden ? std::u32string(editor.Length(), '*') : editor.Characters();
    const Vector2 room = label.GetRectTransform().GetRect().Size();
    // What the user types is never markup.
    label.SetSupportRichText(false);
    label.SetHorizontalOverflow(look.multiLine ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow);
    label.SetVerticalOverflow(VerticalWrapMode::Overflow);
    // Read after the overflow and rich text are set, so that the layout follows them.
    const TextGenerationSettings settings = label.GetGenerationSettings(room);
    m_PixelsPerUnit = settings.scaleFactor;
    m_Layout.Populate(ToUtf8(characters), settings);
    if (m_Layout.Characters().empty()) return;

    const int end = ScrollTo(look.focused ? editor.Caret() : 0, room, look.multiLine);
    label.SetText(ToUtf8(characters.substr(m_First, end - m_First)));
    TextGenerator& shown = label.CachedTextGenerator();
    shown.Populate(label.GetText(), settings);
    // Compares where the first shown character lies in the label and in the full layout. If that
    // is 0 and 120, the shift is -120.
    m_Shift = shown.Characters().front().cursorPos / m_PixelsPerUnit - PlaceOf(m_First);

    if (look.focused) return ShowCaret(label, editor, end);
    if (m_Caret) Destroy(std::exchange(m_Caret, {})->GetGameObject());
}

int InputLabel::ScrollTo(int caret, Vector2 room, bool byLines) {
    // The window spans whole steps, which are lines or characters; edge n lies before step n.
    const int steps = byLines ? LineCount() : m_Layout.CharacterCount() - 1;
    const auto edge = [&](int n) {
        if (!byLines) return PlaceOf(n).x;
        const TextLineInfo& line = m_Layout.Lines()[std::min(n, steps - 1)];
        return ((n == steps ? line.height : 0) - line.topY) / m_PixelsPerUnit;
    };
    const auto fits = [&](int from, int to) { return edge(to) - edge(from) <= (byLines ? room.y : room.x); };

    const int caretStart = byLines ? LineOf(caret) : caret;
    int last = byLines ? caretStart + 1 : caret;
    // Starts from the old window, so the text scrolls only when it must. With characters 10 wide,
    // room for 50 and a window from 0, a caret at 8 moves first to 3. Going back to 5 then leaves
    // 3 to 8 in view. If the text shrinks to 6 characters, first drops to 1 to fill the room.
    int first = std::min(byLines ? LineOf(m_First) : m_First, caretStart);
    while (first < caretStart && !fits(first, last)) ++first;
    while (last < steps && fits(first, last + 1)) ++last;
    while (first > 0 && last == steps && fits(first - 1, last)) --first;

    m_First = byLines ? StartOf(first) : first;
    if (!byLines) return last;
    // Without the break that ends the last line, which would start another.
    return EndOf(last - 1) + (last < steps && m_Layout.Characters()[EndOf(last - 1)].charWidth > 0 ? 1 : 0);
}

void InputLabel::ShowCaret(Text& label, const TextEditor& editor, int end) {
    const int from = Clamp(editor.SelectionStart(), m_First, end);
    const int to = Clamp(editor.SelectionEnd(), m_First, end);
    std::vector<Rect> rects;
    for (int line = LineOf(from); line <= LineOf(to); ++line) {
        const Vector2 left = PlaceOf(std::max(from, StartOf(line)));
        const float width = PlaceOf(std::min(to, EndOf(line))).x - left.x;
        const float height = m_Layout.Lines()[line].height / m_PixelsPerUnit;
        // Places are at the top of a line and the rectangle starts at its bottom, hence the height
        // taken off. The least width makes the caret visible, and also a selected line that is
        // empty.
        rects.push_back({left.x + m_Shift.x, left.y + m_Shift.y - height, std::max(width, kCaretWidth), height});
    }
    if (!m_Caret) m_Caret = CreateCaret(label);
    m_Caret->Show(std::move(rects), editor.HasSelection() ? kSelectionColor : label.GetColor(), !editor.HasSelection());
}

int InputLabel::PositionAt(Vector2 point) const {
    if (m_Layout.Characters().empty()) return 0;
    // Takes the point from the label back into the full layout, where the lines are searched.
    point -= m_Shift;
    int line = 0;
    while (line + 1 < LineCount() && point.y <= PlaceOf(StartOf(line + 1)).y) ++line;
    return NearestInLine(line, point.x);
}

int InputLabel::PositionBelow(int position, int lines) const {
    if (m_Layout.Characters().empty()) return 0;
    const int line = LineOf(position) + lines;
    if (line < 0) return 0;
    return line < LineCount() ? NearestInLine(line, PlaceOf(position).x) : EndOf(LineCount() - 1);
}

int InputLabel::LineOf(int position) const {
    int line = 0;
    while (line + 1 < LineCount() && StartOf(line + 1) <= position) ++line;
    return line;
}

int InputLabel::StartOf(int line) const {
    return m_Layout.Lines()[line].startCharIdx;
}

// The end lies before the line's last entry, be it a break or the layout's final one. Lines that
// start at 0 and 4 in a layout of 7 entries end at 3 and 6.
int InputLabel::EndOf(int line) const {
    return (line + 1 < LineCount() ? StartOf(line + 1) : m_Layout.CharacterCount()) - 1;
}

Vector2 InputLabel::PlaceOf(int position) const {
    // The clamp can't help an empty layout, so callers have to rule that out first, as Show,
    // PositionAt and PositionBelow do.
    return m_Layout.Characters()[Clamp(position, 0, m_Layout.CharacterCount() - 1)].cursorPos / m_PixelsPerUnit;
}

// Passes a character once x is beyond its middle: between places at 0 and 10, an x of 4 stays
// before the character and 6 goes after it.
int InputLabel::NearestInLine(int line, float x) const {
    int position = StartOf(line);
    while (position < EndOf(line) && x > (PlaceOf(position).x + PlaceOf(position + 1).x) / 2) ++position;
    return position;
}

KILN_CLASS(InputCaret, Graphic);
KILN_SUMMARY(InputCaret, "The blinking caret and the selection of an input field.");

}  // namespace kiln
