/*
 * Keeps a number within a range and shows it by anchoring a fill and a handle along the track.
 * Pointer moves arrive from Track through MoveTo as a share of the range. Like changes to the
 * value or its limits, they end in Set, which clamps, stores, redraws and then tells the
 * listeners.
 */
#include "platform/toolkit/controls/slider.h"

#include "platform/toolkit/graphics/image.h"

namespace kiln {

void Slider::Set(float value, bool notify) {
    // Rounding comes before clamping, so the limits have the last word: with whole numbers in
    // 0..10, 10.7 becomes 11 and then 10.
    value = Clamp(m_WholeNumbers ? std::nearbyint(value) : value, m_MinValue, m_MaxValue);
    // The new value is stored before the listeners run, so one that reads the slider sees it. The
    // visuals are redrawn even without a change, because a new limit moves the parts while the
    // value stays.
    const bool changed = std::exchange(m_Value, value) != value;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value);
}

void Slider::UpdateVisuals() {
    const float along = NormalizedValue();
    const Handle<Image> image = m_FillRect ? m_FillRect->GetComponent<Image>() : nullptr;
    const bool fills = image && image->GetImageType() == ImageType::Filled;
    if (fills) image->SetFillAmount(along);
    // A filled image spans the whole track and shows the value by its fill amount; shrinking its
    // anchors too would apply the value twice. At 4 in 0..10 other parts end at 0.4.
    AnchorPart(m_FillRect, 0, fills ? 1 : along);
    AnchorPart(HandleRect(), along, along);
}

void Slider::OnEnable() {
    Track::OnEnable();
    // Brings a stored value that lies outside the range back into it, without telling the
    // listeners.
    Set(m_Value, false);
}

void Slider::Describe(Class<Slider>& type) {
    type.Summary("Chooses a number in a range.")
        .StoredProperty("value", &Slider::m_Value, &Slider::SetValue)
        .Doc(
            "The number chosen; setting it clamps it to the range, rounds it for whole numbers and tells the "
            "listeners.")
        .StoredProperty("minValue", &Slider::m_MinValue, &Slider::SetMinValue)
        .Doc("The number at the track's start.")
        .StoredProperty("maxValue", &Slider::m_MaxValue, &Slider::SetMaxValue)
        .Doc("The number at the track's end.")
        .StoredProperty("wholeNumbers", &Slider::m_WholeNumbers, &Slider::SetWholeNumbers)
        .Doc("Whether only whole numbers can be chosen.")
        .StoredProperty("fillRect", &Slider::m_FillRect, &Slider::SetFillRect)
        .Doc("The `RectTransform` stretched up to the value; a filled image on it is filled up to there instead.")
        .StoredField("onValueChanged", &Slider::onValueChanged)
        .Doc("Calls its listeners with the new value.")
        .Property("normalizedValue", &Slider::NormalizedValue, &Slider::SetNormalizedValue)
        .Doc("The value as a share of the range, 0..1.")
        .Method("SetValueWithoutNotify", [](Slider& self, float value) { self.Set(value, false); })
        .Doc("Sets the value, clamped and rounded, without telling the listeners.", {"value"});
}

KILN_CLASS(Slider, Track);

}  // namespace kiln
