/*
 * Sorts nested canvases by adding a remembered distance to the sorting of a canvas above them.
 * UICanvasLayerHelper measures the distances before it first moves its root, and again on request,
 * and applies them in ChangeSortLayer. UICanvasChanger applies orders that CollectLayerInfo
 * recorded beforehand, once, in OnStart. CanvasLayerUtil compares its canvas with the parent's in
 * OnUpdate and writes when they differ. Sums of orders go through SumOfOrders, so extreme values
 * stop at the limits of int32_t.
 */
#include "ui/sorting/nested_canvases.h"

#include "platform/reflect/class.h"
#include "platform/render/sorting_layers.h"
#include "ui/ui_manager.h"

namespace zib {

using namespace kiln;

namespace {

constexpr std::string_view kFixedTag = "FixLayer";
/// What stands in for a sorting layer that lies outside the list.
constexpr int32_t kOrdersPerLayer = 100;

/// A nested canvas reads and writes a sorting of its own only while it overrides its parent's.
template <class Work>
void WhileOverriding(Canvas& canvas, Work work) {
    // The earlier flag is put back afterwards, so a canvas that inherited its sorting goes on
    // inheriting it.
    const bool overrides = canvas.OverrideSorting();
    canvas.SetOverrideSorting(true);
    work();
    canvas.SetOverrideSorting(overrides);
}

}  // namespace

int32_t UICanvasLayerHelper::GetTarSortLayerIdx(std::string_view sortName) {
    const auto layers = SortingLayer::Layers();
    const auto found = std::ranges::find(layers, sortName, &SortingLayer::name);
    return found == layers.end() ? -1 : static_cast<int32_t>(found - layers.begin());
}

void UICanvasLayerHelper::Prepare() {
    // The flag is set before the lookup, so OnWake and ChangeSortLayer can call this in either
    // order and the work is done once. It counts as done even when no canvas was found;
    // ChangeSortLayer then returns early.
    if (std::exchange(m_Prepared, true)) return;
    rootCanvas = GetComponent<Canvas>();
    if (!rootCanvas) return;
    // Collect subtracts sortIdx from the nested layers' positions, so it has to be known first.
    sortIdx = GetTarSortLayerIdx(rootCanvas->SortingLayerName());
    Collect();
}

void UICanvasLayerHelper::Collect() {
    canvasList.clear();
    for (const Handle<Canvas>& canvas : GetComponentsInChildren<Canvas>(true)) {
        // ChangeSortLayer moves the root itself, so it must not be listed among the canvases that
        // are shifted along with it.
        if (canvas == rootCanvas || canvas->GetGameObject().Tag() == kFixedTag) continue;
        // The layer is kept as a distance, the order as it stands. With the root on layer 2, a
        // canvas on layer 3 with order 5 is stored as offset 1 and order 5.
        canvasList.push_back(
            {canvas, GetTarSortLayerIdx(canvas->SortingLayerName()) - sortIdx, canvas->SortingOrder()});
    }
    effLayerArr =
        GetGameObject().FindComponents(TypeInfo::Find("UIEffectLayerHelper"), GameObject::Reach::Children, true);
}

void UICanvasLayerHelper::ChangeSortLayer(const std::string& sortName, int32_t orderLayer, bool isReset) {
    // Windows reach the scripts inactive, and a helper added to one does not wake.
    Prepare();
    if (!rootCanvas) return;
    if (isReset) Collect();
    const CanvasSorting target{sortName, orderLayer};
    if (CanvasSorting::Of(*rootCanvas) == target) return;
    target.ApplyTo(*rootCanvas);
    if (canvasList.empty()) return;
    for (const CanvasInfo& info : canvasList) info.ChangeSortLayer(sortName, orderLayer);
    // The effects come last, when the canvases already have their new sorting. One that was
    // destroyed since the collection is skipped.
    for (const Handle<Component>& effect : effLayerArr) {
        if (effect) CallByName(*effect, "_DoLayerAutoAdapt");
    }
}

void UICanvasLayerHelper::CanvasInfo::ChangeSortLayer(const std::string& tarSortName, int32_t offestOrderLayer) const {
    if (!canvas) return;
    CanvasSorting sorting{tarSortName, SumOfOrders(offestOrderLayer, oriOrder)};
    if (offestIdx != 0) {
        const auto layers = SortingLayer::Layers();
        // Example: five layers, target layer at 3, order 10, recorded order 5. An offset of 1
        // gives index 4, and the canvas goes to that layer with order 15. An offset of 2 gives
        // index 5, past the end: the canvas stays on the target layer, and its order becomes 15 +
        // 5 * 100 = 515.
        const int32_t index = GetTarSortLayerIdx(tarSortName) + offestIdx;
        if (index >= 0 && index < std::ssize(layers)) {
            sorting.layerName = layers[index].name;
        } else {
            sorting.order = SumOfOrders(sorting.order, index * kOrdersPerLayer);
        }
    }
    sorting.ApplyTo(*canvas);
}

void UICanvasChanger::CollectLayerInfo(UICanvasChanger& layerHelper) {
    layerHelper.LayerInfoList.clear();
    for (const Handle<Canvas>& canvas : layerHelper.GetComponentsInChildren<Canvas>(true)) {
        WhileOverriding(*canvas, [&] { layerHelper.LayerInfoList.push_back({canvas, canvas->SortingOrder()}); });
    }
}

Handle<Canvas> UICanvasChanger::FindParentCanvas() const {
    std::vector<Handle<Canvas>> upwards = GetGameObject().GetComponentsInParent<Canvas>();
    // The last canvas of the list is left out of the search for an instance, so with a single
    // canvas in it the lookup at the end decides.
    if (!upwards.empty()) upwards.pop_back();
    for (const Handle<Canvas>& canvas : upwards) {
        if (Contains(canvas->Name(), "(Clone)")) return canvas;
    }
    return UIManager::GetComponentFromParent<Canvas>(&GetGameObject());
}

void UICanvasChanger::OnStart() {
    if (!m_ParentCanvas) m_ParentCanvas = FindParentCanvas();
    if (!m_ParentCanvas) return;
    for (const UICanvasInfo& info : LayerInfoList) {
        if (!info.Node) continue;
        WhileOverriding(*info.Node, [&] {
            CanvasSorting sorting = CanvasSorting::Of(*m_ParentCanvas);
            // Example: a parent at order 200, a recorded order of 3 and a SortingLayerOffset of 10
            // give 213 on the parent's layer.
            sorting.order = SumOfOrders(sorting.order, info.SortingOrder, SortingLayerOffset);
            sorting.ApplyTo(*info.Node);
        });
    }
}

void CanvasLayerUtil::FindParentCanvas() {
    parentCanvas = ComponentOf<Canvas>(GetGameObject().Parent());
}

void CanvasLayerUtil::OnStart() {
    selfCanvas = GetComponent<Canvas>();
    FindParentCanvas();
    // Taken before OnUpdate first writes to the canvas, or the authored sorting would be lost.
    if (selfCanvas) OldData = CanvasSorting::Of(*selfCanvas);
}

void CanvasLayerUtil::OnUpdate() {
    if (!selfCanvas) return;
    CanvasSorting wanted = parentCanvas ? CanvasSorting::Of(*parentCanvas) : OldData;
    if (parentCanvas) {
        wanted.order = SumOfOrders(wanted.order, LayerOffect);
    } else {
        // `wanted` is already fixed for this frame, so a canvas found here counts from the next
        // frame on. Searching again each time also finds one that is added to the parent later.
        FindParentCanvas();
    }
    // Comparing first spares the canvas a write in frames where nothing moved.
    if (CanvasSorting::Of(*selfCanvas) != wanted) wanted.ApplyTo(*selfCanvas);
}

void UICanvasLayerHelper::Describe(Class<UICanvasLayerHelper>& type) {
    type.Summary(
            "Moves the canvas of its object to another layer and order on request. The canvases below keep their "
            "distance from it, unless they are tagged \"FixLayer\", and the particle effects below adapt anew.")
        .Static("GetTarSortLayerIdx", &GetTarSortLayerIdx)
        .Doc("The layer's position among the sorting layers, or -1.", {"sortName"})
        .Method("ChangeSortLayer", &UICanvasLayerHelper::ChangeSortLayer)
        .Doc("With `isReset`, the canvases below are collected again as they stand now.",
             {"sortName", "orderLayer", "isReset"});
}

void UICanvasInfo::Describe(Class<UICanvasInfo>& type) {
    type.Summary("A canvas with the order that its template gave it.")
        .StoredField("Node", &UICanvasInfo::Node)
        .Doc("The canvas.")
        .StoredField("SortingOrder", &UICanvasInfo::SortingOrder)
        .Doc("The order that its template gave it.");
}

void UICanvasChanger::Describe(Class<UICanvasChanger>& type) {
    type.Summary(
            "When it starts, sorts the recorded canvases relative to the canvas of the template instance that it is "
            "in.")
        .StoredField("LayerInfoList", &UICanvasChanger::LayerInfoList)
        .Doc("The canvases to sort, with their authored orders.")
        .StoredField("SortingLayerOffset", &UICanvasChanger::SortingLayerOffset)
        .Doc("Orders added above the instance's canvas, besides each canvas's own.")
        .Field("m_ParentCanvas", &UICanvasChanger::m_ParentCanvas)
        .Doc("The canvas that the recorded ones are sorted above; found when the changer starts.")
        .Static("CollectLayerInfo", &CollectLayerInfo)
        .Doc("For authoring: records every canvas on the changer's object and below it.", {"layerHelper"});
}

void CanvasLayerUtil::Describe(Class<CanvasLayerUtil>& type) {
    type.Summary("In every frame, keeps the canvas of its object just above that of the parent object.")
        .StoredField("LayerOffect", &CanvasLayerUtil::LayerOffect)
        .Doc("How many orders above the parent's canvas its object's canvas sorts.");
}

KILN_CLASS(UICanvasLayerHelper, Behaviour);
KILN_CLASS(UICanvasInfo);
KILN_CLASS(UICanvasChanger, Behaviour);
KILN_CLASS(CanvasLayerUtil, Behaviour);

}  // namespace zib
