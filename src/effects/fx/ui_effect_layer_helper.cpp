/*
 * Gives the particle renderers of an effect the sorting layer and order of the canvas above it.
 * The canvas is looked up on the first run that finds one and then kept, while the orders are
 * written anew on each run.
 */
#include "effects/fx/ui_effect_layer_helper.h"

#include "platform/particles/particle_system.h"
#include "platform/reflect/class.h"
#include "platform/toolkit/canvas/canvas.h"

namespace zib {

using namespace kiln;

void UIEffectLayerHelper::_DoLayerAutoAdapt() {
    // The search is given the parent, so a canvas on this object itself is not taken. While none
    // is found the handle stays empty, and the next call searches again.
    if (!m_ParentCanvas) m_ParentCanvas = Canvas::Above(GetGameObject().Parent());
    if (!m_ParentCanvas) return;
    for (const UIEffectLayerInfo& info : LayerInfoList) {
        const auto renderer = info.Node.As<ParticleSystemRenderer>();
        // An entry whose node is no particle renderer, or whose kind says otherwise, is passed
        // over, and the rest are still sorted.
        if (!renderer || info.NodeType != LayerNodeType::ParticleRenderer) continue;
        // Worked out from the stored numbers and not from the renderer's present order, so
        // repeated runs do not add up. A node order of 2, a canvas order of 100 and an offset of 5
        // give 107.
        renderer->SetSortingOrder(info.SortingOrder + m_ParentCanvas->SortingOrder() + SortingLayerOffset);
        renderer->SetSortingLayerName(m_ParentCanvas->SortingLayerName());
    }
}

void UIEffectLayerInfo::Describe(Class<UIEffectLayerInfo>& type) {
    type.Summary("One node whose sorting order an effect layer helper sets: the node, its kind and its order.")
        .StoredField("Node", &UIEffectLayerInfo::Node)
        .Doc("The component whose sorting order is set, such as a `ParticleSystemRenderer`.")
        .StoredField("NodeType", &UIEffectLayerInfo::NodeType)
        .Doc("What kind of component the node is, a `LayerNodeType`.")
        .StoredField("SortingOrder", &UIEffectLayerInfo::SortingOrder)
        .Doc("The node's order relative to the canvas's own.");
}

// The canvas found is not among the stored fields, so it is no part of the authored data.
void UIEffectLayerHelper::Describe(Class<UIEffectLayerHelper>& type) {
    type.Summary(
            "Sorts an effect's particle renderers with the canvas above it, which they would otherwise know nothing "
            "of.")
        .StoredField("LayerInfoList", &UIEffectLayerHelper::LayerInfoList)
        .Doc("The `UIEffectLayerInfo` of each node that it sorts.")
        .StoredField("SortingLayerOffset", &UIEffectLayerHelper::SortingLayerOffset)
        .Doc("Added to every node's order, over the canvas's own.")
        .Method("_DoLayerAutoAdapt", &UIEffectLayerHelper::_DoLayerAutoAdapt)
        .Doc("Runs at the start, and when the window is sorted anew. It stays with the first canvas that it finds.");
}

KILN_ENUM(LayerNodeType, ParticleRenderer);
KILN_ENUM_SUMMARY(LayerNodeType, "The kinds of node that an effect layer helper sorts: particle renderers.",
                  "ParticleRenderer: The node is a `ParticleSystemRenderer`: it takes the canvas's sorting layer, and "
                  "the canvas's order plus its own.");
KILN_CLASS(UIEffectLayerInfo);
KILN_CLASS(UIEffectLayerHelper, Behaviour);

}  // namespace zib
