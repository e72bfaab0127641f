#pragma once

#include "platform/scene/component.h"
#include "platform/text/text_generator.h"

namespace kiln {
class Text;
}

namespace zib {

/// Keeps its rectangle two units wider than the text on its object, in every frame.
class TextAutoShrunk final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<TextAutoShrunk>& type);

    void Kiln_ForceShrunk();

private:
    void OnWake() override;
    void OnUpdate() override { Kiln_ForceShrunk(); }

    kiln::Handle<kiln::Text> m_Text;
    kiln::Handle<kiln::RectTransform> m_Rect;
    kiln::Vector2 m_OriginSize;
    kiln::Vector2 m_CachedSize;
    float allTextWidth = 0;
    /// Taken when it wakes, for a text of no extent.
    kiln::TextGenerationSettings textGenerationSettings;
};

}  // namespace zib
