#pragma once

#include "platform/reflect/event.h"
#include "platform/toolkit/controls/track.h"

namespace kiln {

/// Chooses a number in a range.
class Slider : public Track {
public:
    static void Describe(Class<Slider>& type);

    float GetValue() const { return m_Value; }
    void SetValue(float value) { Set(value, true); }
    /// Clamps, and rounds when only whole numbers are allowed.
    void Set(float value, bool notify);
    float NormalizedValue() const { return InverseLerp(m_MinValue, m_MaxValue, m_Value); }
    void SetNormalizedValue(float value) { SetValue(Lerp(m_MinValue, m_MaxValue, value)); }

    float MinValue() const { return m_MinValue; }
    void SetMinValue(float value) { Change(m_MinValue, value); }
    float MaxValue() const { return m_MaxValue; }
    void SetMaxValue(float value) { Change(m_MaxValue, value); }
    bool WholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool whole) { Change(m_WholeNumbers, whole); }
    /// Stretched up to the value; a filled image on it is filled up to there instead.
    Handle<RectTransform> FillRect() const { return m_FillRect; }
    void SetFillRect(Handle<RectTransform> rect) { Change(m_FillRect, rect); }

    Event<float> onValueChanged;

protected:
    void MoveTo(float along) override { SetNormalizedValue(along); }
    void UpdateVisuals() override;
    Handle<RectTransform> MovingPart() const override { return HandleRect() ? HandleRect() : m_FillRect; }
    void OnEnable() override;

private:
    template <class T>
    void Change(T& field, const T& value) {
        field = value;
        SetValue(m_Value);
    }

    float m_Value = 0;
    float m_MinValue = 0;
    float m_MaxValue = 1;
    bool m_WholeNumbers = false;
    Handle<RectTransform> m_FillRect;
};

}  // namespace kiln
