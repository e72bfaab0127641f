#pragma once

#include "platform/reflect/event.h"
#include "platform/toolkit/controls/track.h"

namespace kiln {

/// Shows and chooses which part of something long is in view.
class Scrollbar : public Track {
public:
    static void Describe(Class<Scrollbar>& type);

    /// In 0..1.
    float GetValue() const { return m_Value; }
    void SetValue(float value) { Set(value, true); }
    void Set(float value, bool notify);
    /// The handle's share of the track.
    float Size() const { return m_Size; }
    void SetSize(float size);

    Event<float> onValueChanged;

protected:
    void MoveTo(float along) override;
    void UpdateVisuals() override;

private:
    float m_Value = 0;
    float m_Size = 0.2f;
};

}  // namespace kiln
