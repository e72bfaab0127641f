#include "platform/toolkit/canvas/canvas_list.h"

#include <algorithm>
#include <span>

#include "platform/base/immortal.h"
#include "platform/base/log.h"
#include "platform/base/scope.h"
#include "platform/render/rendering.h"
#include "platform/scene/world.h"
#include "platform/toolkit/canvas/canvas_batch.h"
#include "platform/toolkit/graphics/graphic.h"
#include "platform/toolkit/layout/layout.h"

namespace kiln {
namespace {

/// A mesh can undo a layout or other meshes, as when a font's atlas grows. What has not settled by then waits a frame.
constexpr int kMaxRebuildRounds = 6;

const FrameTask kUpdate(Stage::Layout, &Canvas::ForceUpdateCanvases);

}  // namespace

CanvasList& CanvasList::Get() {
    return Immortal<CanvasList>();
}

CanvasList::CanvasList() {
    Rendering::BeforeImmediateRender().AddListener(&Canvas::ForceUpdateCanvases);
}

void CanvasList::Add(Canvas& canvas) {
    m_Enabled.push_back(&canvas);
    SetDrawing(true);
}

void CanvasList::Remove(Canvas& canvas) {
    std::erase(m_Enabled, &canvas);
    SetDrawing(!m_Enabled.empty());
}

void CanvasList::Update() {
    if (m_Updating) return;
    const ScopedValue updating(m_Updating, true);

    // Taken first, because resizing a canvas runs the callbacks of everything in it.
    SmallList<Handle<Canvas>, 16> roots;
    for (const Entry& entry : SortingCanvases()) {
        if (entry.canvas == entry.root) roots.Add(entry.root);
    }
    for (const Handle<Canvas>& root : roots) {
        if (root) Guarded([&] { root->Fit(); });
    }

    for (int round = 0; round < kMaxRebuildRounds; ++round) {
        const bool laidOut = Layout::RebuildPending();
        if (!Graphic::RebuildPending() && !laidOut) break;
    }
}

const std::vector<CanvasList::Entry>& CanvasList::SortingCanvases() {
    // Switching an object on or off may show or hide a canvas.
    const bool restructured = std::exchange(m_ListedAt, World::RestructuringCount()) != World::RestructuringCount();
    const bool switched = std::exchange(m_SwitchedAt, World::Switches().Count()) != World::Switches().Count();
    if (!restructured && !switched) return m_Sorting;
    // The positions keep their buffers from one sort to the next, so that switching objects on and off allocates
    // nothing once the canvases have been sorted before.
    size_t count = 0;
    for (Canvas* canvas : m_Enabled) {
        if (!canvas->SortsItself() || !canvas->IsShown()) continue;
        if (count == m_Positions.size()) m_Positions.emplace_back();
        Position& position = m_Positions[count++];
        position.path.clear();
        AppendHierarchyPosition(canvas->GetGameObject(), position.path);
        position.canvas = canvas;
    }
    const auto sorted = std::span(m_Positions).first(count);
    std::ranges::sort(sorted, {}, &Position::path);
    m_Sorting.clear();
    for (const Position& position : sorted) m_Sorting.push_back({position.canvas, position.canvas->RootCanvas()});
    return m_Sorting;
}

void CanvasList::Submit(DrawList& list) {
    const Camera* const camera = list.GetCamera();
    for (const auto& [canvas, root] : SortingCanvases()) {
        const bool showsHere = root->IsOverlay()                                     ? !camera
                               : root->m_RenderMode == RenderMode::ScreenSpaceCamera ? root->m_WorldCamera == camera
                                                                                     : camera != nullptr;
        if (!showsHere) continue;
        list.Begin({canvas->SortingLayerId(), canvas->SortingOrder(), root->GetTransform().Position()});
        canvas->Batch().Submit(list);
    }
}

}  // namespace kiln
