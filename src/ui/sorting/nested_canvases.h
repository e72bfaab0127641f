#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/sorting/canvas_sorting.h"

// Three ways in which a template's nested canvases follow the canvas above them.

namespace zib {

/// Moves the canvas of its object to another layer and order on request. The canvases below keep their distance from
/// it, unless they are tagged "FixLayer", and the particle effects below adapt anew.
class UICanvasLayerHelper final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<UICanvasLayerHelper>& type);

    /// The layer's position among the sorting layers, or -1.
    static int32_t GetTarSortLayerIdx(std::string_view sortName);

    /// With `isReset`, the canvases below are collected again as they stand now.
    void ChangeSortLayer(const std::string& sortName, int32_t orderLayer, bool isReset);

private:
    struct CanvasInfo {
        void ChangeSortLayer(const std::string& tarSortName, int32_t offestOrderLayer) const;

        kiln::Handle<kiln::Canvas> canvas;
        int32_t offestIdx;  ///< In layers, from the root canvas.
        int32_t oriOrder;
    };

    void OnWake() override { Prepare(); }
    void Prepare();
    void Collect();

    bool m_Prepared = false;
    kiln::Handle<kiln::Canvas> rootCanvas;
    int32_t sortIdx = -1;
    std::vector<CanvasInfo> canvasList;
    std::vector<kiln::Handle<kiln::Component>> effLayerArr;
};

/// A canvas with the order that its template gave it.
struct UICanvasInfo {
    static void Describe(kiln::Class<UICanvasInfo>& type);

    kiln::Handle<kiln::Canvas> Node;
    int32_t SortingOrder = 0;
};

/// When it starts, sorts the recorded canvases relative to the canvas of the template instance that it is in.
class UICanvasChanger final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<UICanvasChanger>& type);

    /// For authoring: records every canvas on the changer's object and below it.
    static void CollectLayerInfo(UICanvasChanger& layerHelper);

    std::vector<UICanvasInfo> LayerInfoList;
    int32_t SortingLayerOffset = 0;

private:
    void OnStart() override;
    kiln::Handle<kiln::Canvas> FindParentCanvas() const;

    kiln::Handle<kiln::Canvas> m_ParentCanvas;
};

/// In every frame, keeps the canvas of its object just above that of the parent object.
class CanvasLayerUtil final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<CanvasLayerUtil>& type);

    int32_t LayerOffect = 1;

private:
    void OnStart() override;
    void OnUpdate() override;
    void FindParentCanvas();

    kiln::Handle<kiln::Canvas> selfCanvas;
    kiln::Handle<kiln::Canvas> parentCanvas;
    /// Holds while there is no parent canvas.
    CanvasSorting OldData;
};

}  // namespace zib
