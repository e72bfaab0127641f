#pragma once

#include <vector>

#include "platform/scene/game_object.h"

namespace kiln {

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
class RectMask2D;

/// The components of one object that decide how a canvas draws it. Only the canvas, and `anyGraphic` below, are listed
/// also when disabled.
struct CanvasParts {
    static CanvasParts Of(const GameObject& object);

    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    RectMask2D* rectMask = nullptr;
    Mask* mask = nullptr;

    /// The object's first graphic, switched on or off, which a canvas keeps ready to show.
    Graphic* anyGraphic = nullptr;
    /// Whether a part other than that one graphic is there, switched on or off. Switching such an object on or off
    /// changes more than whether its graphics show.
    bool shapesDrawing = false;
};

/// The sibling indices from the top down to the object. They compare as the objects are drawn.
std::vector<int> HierarchyPosition(const GameObject& object);
/// The same, added at the end of a list.
void AppendHierarchyPosition(const GameObject& object, std::vector<int>& positions);

/// The base of those components.
///
/// Throughout the toolkit, an override of a life-cycle step calls that of its base class.
class CanvasElement : public Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;

    /// False for a graphic, which only shows or not: switching it is a switch, and not a restructuring.
    virtual bool ShapesDrawing() const { return true; }

private:
    friend struct CanvasParts;

    virtual void ListIn(CanvasParts& parts) = 0;
};

}  // namespace kiln
