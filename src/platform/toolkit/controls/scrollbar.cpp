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
        .StoredProperty("size", &Scrollbar::m_Size, &Scrollbar::SetSize)
        .StoredField("onValueChanged", &Scrollbar::onValueChanged)
        .Method("SetValueWithoutNotify", [](Scrollbar& self, float value) { self.Set(value, false); })
        .Doc({"value"});
}

KILN_CLASS(Scrollbar, Track);

}  // namespace kiln
