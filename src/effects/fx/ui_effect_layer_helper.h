#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace kiln {
class Canvas;
}

namespace zib {

enum class LayerNodeType { ParticleRenderer };

struct UIEffectLayerInfo {
    static void Describe(kiln::Class<UIEffectLayerInfo>& type);

    kiln::Handle<kiln::Component> Node;
    LayerNodeType NodeType = LayerNodeType::ParticleRenderer;
    int SortingOrder = 0;  ///< Relative to the canvas.
};

/// Sorts an effect's particle renderers with the canvas above it, which they would otherwise know nothing of.
class UIEffectLayerHelper final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<UIEffectLayerHelper>& type);

    /// Runs at the start, and when the window is sorted anew. It stays with the first canvas that it finds.
    void _DoLayerAutoAdapt();

    std::vector<UIEffectLayerInfo> LayerInfoList;
    int SortingLayerOffset = 0;

private:
    void OnStart() override { _DoLayerAutoAdapt(); }

    kiln::Handle<kiln::Canvas> m_ParentCanvas;
};

}  // namespace zib
