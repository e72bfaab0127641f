#pragma once

#include <vector>

#include "platform/toolkit/events/polygon_shape.h"
#include "platform/toolkit/graphics/image.h"
#include "widgets/bound_widget.h"

namespace zib {

/// An image that the pointer hits only inside a polygon which the script sets.
class UIPolygonImg final : public BoundWidget<kiln::Image>, public ICommand {
public:
    static void Describe(kiln::Class<UIPolygonImg>& type);

    void OnPropertyChange(PropertyObject& obj) override;
    void Execute(int32_t /*type*/) override {}
    bool HitTest(kiln::Vector2 screenPoint, const kiln::Camera* camera) override;

    void SetPolygonPos(std::vector<kiln::Vector2> points) { Polygon()->SetPoints(std::move(points)); }
    /// Makes the polygon the widget's own size, and a little more.
    void ResetPolygonPos();

private:
    /// Unless the template names one, that on this object.
    const kiln::Handle<kiln::PolygonShape>& Polygon();

    kiln::Handle<kiln::PolygonShape> polygon;
};

}  // namespace zib
