/*
 * Counts the lifts of each object by instance id in LayerChangeMap and keeps an authored canvas's
 * earlier sorting in LayerInfoMap, so that RemoveRenderLayer can tell a canvas to restore from one
 * to destroy. The two methods belong in pairs: each ModifyRenderLayer awaits one
 * RemoveRenderLayer.
 */
#include "ui/sorting/render_layer_util.h"

#include "platform/base/ordered_map.h"
#include "platform/reflect/class.h"
#include "platform/toolkit/events/graphic_raycaster.h"

namespace zib {

using namespace kiln;

void RenderLayerUtil::ModifyRenderLayer(GameObject& uiObj, const std::string& LayerName, int32_t Order,
                                        bool cantClick) {
    const int32_t id = uiObj.InstanceId();
    Handle<Canvas> canvas = uiObj.GetComponent<Canvas>();
    // Read before ApplyTo overwrites it. An existing record is left alone by try_emplace, so a
    // repeated lift does not replace the first sorting.
    const bool recorded = canvas && LayerInfoMap.try_emplace(id, CanvasSorting::Of(*canvas)).second;
    if (!canvas) canvas = uiObj.AddComponent<Canvas>();

    canvas->SetOverrideSorting(true);
    CanvasSorting{LayerName, Order}.ApplyTo(*canvas);
    canvas->AddShaderChannels(kTexCoordChannels | ShaderChannels::Tangent);
    if (!cantClick) uiObj.GetOrAddComponent<GraphicRaycaster>();
    // An object with its own canvas starts at 1 for the record and stands at 2 after one lift; one
    // without starts at 0 and stands at 1. A release thus brings the first down to 1, where its
    // sorting is restored, and the second down to 0, where the added canvas is destroyed.
    ++LayerChangeMap.try_emplace(id, recorded ? 1 : 0).first->second;
}

void RenderLayerUtil::RemoveRenderLayer(GameObject& uiObj, bool force) {
    const int32_t id = uiObj.InstanceId();
    int32_t* const count = FindIn(LayerChangeMap, id);
    if (!count || force || --*count < 1) {
        LayerChangeMap.erase(id);
        // At once, or a new lift in this frame would take the doomed canvas for the object's own, and end with it.
        DestroyImmediate(uiObj.GetComponent<GraphicRaycaster>());
        DestroyImmediate(uiObj.GetComponent<Canvas>());
        return;
    }
    if (*count > 1) return;
    const auto record = LayerInfoMap.extract(id);
    if (!record) return;
    LayerChangeMap.erase(id);
    if (const auto canvas = uiObj.GetComponent<Canvas>()) record.mapped().ApplyTo(*canvas);
}

void RenderLayerUtil::Describe(Class<RenderLayerUtil>& type) {
    Singleton::Describe(type);
    type.Summary("Lifts UI objects onto a sorting layer and order of their own, counting the requests for each.")
        .Method("ModifyRenderLayer", &RenderLayerUtil::ModifyRenderLayer)
        .Doc("Adds a canvas when the object has none, and a raycaster unless `cantClick`.",
             {"uiObj", "LayerName", "Order", "cantClick"})
        .Method("RemoveRenderLayer", &RenderLayerUtil::RemoveRenderLayer)
        .Doc(
            "At the last release a canvas that the object brought gets its sorting back, and an added one is destroyed "
            "with the raycaster. A forced release, and that of an object that is not lifted, destroy even an authored "
            "canvas.",
            {"uiObj", "force"});
}

KILN_CLASS(RenderLayerUtil);

}  // namespace zib
