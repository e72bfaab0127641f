#include "platform/toolkit/canvas/canvas_element.h"

#include <algorithm>

#include "platform/scene/world.h"
#include "platform/toolkit/enabled_components.h"

namespace kiln {

CanvasParts CanvasParts::Of(const GameObject& object) {
    CanvasParts parts;
    for (const Ref<Component>& component : AddedComponents(object)) {
        if (auto* const element = dynamic_cast<CanvasElement*>(component.Get())) element->ListIn(parts);
    }
    return parts;
}

std::vector<int> HierarchyPosition(const GameObject& object) {
    std::vector<int> position;
    for (const GameObject* step = &object; step; step = step->Parent()) {
        position.push_back(step->GetTransform().SiblingIndex());
    }
    std::reverse(position.begin(), position.end());
    return position;
}

void CanvasElement::OnEnable() {
    World::NoteRestructuring();
}

void CanvasElement::OnDisable() {
    World::NoteRestructuring();
}

}  // namespace kiln
