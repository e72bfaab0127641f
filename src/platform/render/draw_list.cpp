/*
 * Keeps a list of the sources that are drawing, and on Collect asks each one for its draws,
 * grouped in runs. Runs are sorted as wholes, so the draws inside one keep their order, and are
 * then laid out one after another for Draws.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <tuple>

#include "platform/base/immortal.h"
#include "platform/render/camera.h"
#include "platform/render/sorting_layers.h"

namespace kiln {
namespace {

/// In the order in which they were switched on, which settles ties. One that is switched off leaves a gap.
struct Sources {
    std::vector<DrawSource*> slots;
    size_t gaps = 0;
};

}  // namespace

void DrawSource::SetDrawing(bool drawing) {
    if (drawing == (m_Slot != kNotDrawing)) return;
    auto& [slots, gaps] = Immortal<Sources>();
    if (drawing) {
        m_Slot = slots.size();
        return slots.push_back(this);
    }
    // Leaves a gap, so the other sources' slots stay valid. Compaction waits until gaps pass half:
    // with four slots, the third gap triggers it.
    slots[std::exchange(m_Slot, kNotDrawing)] = nullptr;
    if (++gaps <= slots.size() / 2) return;
    std::erase(slots, nullptr);
    for (size_t slot = 0; slot < slots.size(); ++slot) slots[slot]->m_Slot = slot;
    gaps = 0;
}

void DrawList::Begin(const SortKey& key) {
    const float distance = m_Camera ? MultiplyPoint(m_WorldToView, key.position).z : 0;
    // NaN would break the ordering that sort needs. The distance is negated so that 10 sorts
    // before 2.
    const float nearness = std::isnan(distance) ? 0 : -distance;
    m_Runs.push_back({SortingLayer::FromId(key.sortingLayerId).value, key.sortingOrder, key.renderQueue, nearness,
                      m_Submitted.size(), 0});
}

void DrawList::Add(const Draw& draw) {
    if (m_Runs.empty()) Begin({});
    m_Submitted.push_back(draw);
    ++m_Runs.back().count;
}

void DrawList::Collect(const Camera* camera) {
    m_Camera = camera;
    m_WorldToView = camera ? camera->WorldToView() : Matrix4();
    m_Runs.clear();
    m_Submitted.clear();
    m_Sorted.clear();
    for (DrawSource* source : Immortal<Sources>().slots) {
        if (source) source->Submit(*this);
    }
    // The sort is not stable, so run.first settles ties by submission.
    std::ranges::sort(m_Runs, {}, [](const Run& run) {
        return std::tuple(run.layerValue, run.order, run.queue, run.nearness, run.first);
    });
    for (const Run& run : m_Runs) {
        std::ranges::move(std::span(m_Submitted).subspan(run.first, run.count), std::back_inserter(m_Sorted));
    }
}

}  // namespace kiln
