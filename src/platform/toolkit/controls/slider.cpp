#include "platform/toolkit/controls/slider.h"

#include "platform/toolkit/graphics/image.h"

namespace kiln {

void Slider::Set(float value, bool notify) {
    value = Clamp(m_WholeNumbers ? std::nearbyint(value) : value, m_MinValue, m_MaxValue);
    const bool changed = std::exchange(m_Value, value) != value;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value);
}

void Slider::UpdateVisuals() {
    const float along = NormalizedValue();
    const Handle<Image> image = m_FillRect ? m_FillRect->GetComponent<Image>() : nullptr;
    const bool fills = image && image->GetImageType() == ImageType::Filled;
    if (fills) image->SetFillAmount(along);
    AnchorPart(m_FillRect, 0, fills ? 1 : along);
    AnchorPart(HandleRect(), along, along);
}

void Slider::OnEnable() {
    Track::OnEnable();
    Set(m_Value, false);
}

void Slider::Describe(Class<Slider>& type) {
    type.Summary("Chooses a number in a range.")
        .StoredProperty("value", &Slider::m_Value, &Slider::SetValue)
        .StoredProperty("minValue", &Slider::m_MinValue, &Slider::SetMinValue)
        .StoredProperty("maxValue", &Slider::m_MaxValue, &Slider::SetMaxValue)
        .StoredProperty("wholeNumbers", &Slider::m_WholeNumbers, &Slider::SetWholeNumbers)
        .StoredProperty("fillRect", &Slider::m_FillRect, &Slider::SetFillRect)
        .StoredField("onValueChanged", &Slider::onValueChanged)
        .Property("normalizedValue", &Slider::NormalizedValue, &Slider::SetNormalizedValue)
        .Method("SetValueWithoutNotify", [](Slider& self, float value) { self.Set(value, false); })
        .Doc({"value"});
}

KILN_CLASS(Slider, Track);

}  // namespace kiln
