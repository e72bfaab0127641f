/*
 * Keeps a value and a handle size, both clamped to 0..1, and anchors the handle along its track to
 * match. Pointer positions enter through `MoveTo` and notify the listeners, while an owner can
 * call `Set` without notifying.
 */
#include "platform/toolkit/controls/scrollbar.h"

namespace kiln {

void Scrollbar::Set(float value, bool notify) {
    value = Clamp01(value);
    if (std::exchange(m_Value, value) == value) return;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
}

void Scrollbar::SetSize(float size) {
    m_Size = Clamp01(size);
    UpdateVisuals();
}

// Centres the handle on the point: with a size of 0.2, 0.3 along the track gives (0.3 - 0.1) /
// 0.8, or 0.25. A full-size handle has no room to move, and the division would be by zero.
void Scrollbar::MoveTo(float along) {
    if (m_Size < 1) SetValue((along - m_Size / 2) / (1 - m_Size));
}

void Scrollbar::UpdateVisuals() {
    const float start = m_Value * (1 - m_Size);
    AnchorPart(HandleRect(), start, start + m_Size);
}

void Scrollbar::Describe(Class<Scrollbar>& type) {
    type.Summary("Shows and chooses which part of something long is in view.")
        .StoredProperty("value", &Scrollbar::m_Value, &Scrollbar::SetValue)
        .Doc("The position of the handle, 0..1; setting it tells the listeners.")
        .StoredProperty("size", &Scrollbar::m_Size, &Scrollbar::SetSize)
        .Doc("The handle's share of the track, 0..1.")
        .StoredField("onValueChanged", &Scrollbar::onValueChanged)
        .Doc("Calls its listeners with the new value, 0..1.")
        .Method("SetValueWithoutNotify", [](Scrollbar& self, float value) { self.Set(value, false); })
        .Doc("Sets the value without telling the listeners.", {"value"});
}

KILN_CLASS(Scrollbar, Track);

}  // namespace kiln
