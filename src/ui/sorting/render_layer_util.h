#pragma once

#include <string>
#include <unordered_map>

#include "core/singleton.h"
#include "ui/sorting/canvas_sorting.h"

namespace zib {

/// Lifts UI objects onto a sorting layer and order of their own, counting the requests for each.
class RenderLayerUtil final : public Singleton<RenderLayerUtil> {
public:
    static void Describe(kiln::Class<RenderLayerUtil>& type);

    /// Adds a canvas when the object has none, and a raycaster unless `cantClick`.
    void ModifyRenderLayer(kiln::GameObject& uiObj, const std::string& LayerName, int32_t Order,
                           bool cantClick = false);
    /// At the last release a canvas that the object brought gets its sorting back, and an added one is destroyed with
    /// the raycaster. A forced release, and that of an object that is not lifted, destroy even an authored canvas.
    void RemoveRenderLayer(kiln::GameObject& uiObj, bool force = false);

private:
    // By instance id.
    /// The requests, and one more while a canvas's earlier sorting waits in the other map.
    std::unordered_map<int32_t, int32_t> LayerChangeMap;
    std::unordered_map<int32_t, CanvasSorting> LayerInfoMap;
};

}  // namespace zib
