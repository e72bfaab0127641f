/*
 * Gathers an object's canvas components into one record, gives objects a position that compares in
 * drawing order, and notes a restructuring with the world when an element that shapes the drawing
 * is enabled or disabled.
 */
#include "platform/toolkit/canvas/canvas_element.h"

#include <algorithm>

#include "platform/scene/world.h"
#include "platform/toolkit/enabled_components.h"

namespace kiln {

CanvasParts CanvasParts::Of(const GameObject& object) {
    CanvasParts parts;
    for (const Ref<Component>& component : AddedComponents(object)) {
        auto* const element = dynamic_cast<CanvasElement*>(component.Get());
        if (!element) continue;
        element->ListIn(parts);
        parts.shapesDrawing |= element->ShapesDrawing();
    }
    return parts;
}

std::vector<int> HierarchyPosition(const GameObject& object) {
    std::vector<int> position;
    AppendHierarchyPosition(object, position);
    return position;
}

void AppendHierarchyPosition(const GameObject& object, std::vector<int>& positions) {
    const size_t start = positions.size();
    for (const GameObject* step = &object; step; step = step->Parent()) {
        positions.push_back(step->GetTransform().SiblingIndex());
    }
    // Only the newly added part is reversed, so entries already in the list stay put: an object at
    // 2 under a root at 0 is pushed as 2, 0 and becomes 0, 2.
    std::reverse(positions.begin() + static_cast<ptrdiff_t>(start), positions.end());
}

void CanvasElement::OnEnable() {
    if (ShapesDrawing()) World::NoteRestructuring();
}

void CanvasElement::OnDisable() {
    if (ShapesDrawing()) World::NoteRestructuring();
}

}  // namespace kiln
