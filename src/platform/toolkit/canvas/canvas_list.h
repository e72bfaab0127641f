#pragma once

#include <vector>

#include "platform/render/draw_list.h"
#include "platform/toolkit/canvas/canvas.h"

namespace kiln {

/// The enabled canvases: updates them in each frame, and hands their draws to the cameras. Canvases that are sorted
/// alike draw in the order of the hierarchy.
class CanvasList final : public DrawSource {
public:
    static CanvasList& Get();

    CanvasList();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    /// Places the roots, then rebuilds the layouts and meshes that are marked. Does nothing from within itself.
    void Update();

    void Submit(DrawList& list) override;

private:
    struct Entry {
        Handle<Canvas> canvas;
        Handle<Canvas> root;
    };

    /// The shown canvases that sort themselves.
    const std::vector<Entry>& SortingCanvases();

    struct Position {
        std::vector<int> path;
        Canvas* canvas;
    };

    std::vector<Canvas*> m_Enabled;
    std::vector<Position> m_Positions;
    std::vector<Entry> m_Sorting;
    uint64_t m_ListedAt = 0;
    uint64_t m_SwitchedAt = 0;
    bool m_Updating = false;
};

}  // namespace kiln
