/*
 * Routes property changes to the colour, sprite or material of an image and narrows its hit area
 * to a polygon. HitTest and ResetPolygonPos both go through Polygon(), which looks the shape up on
 * first need and keeps it in a shared member.
 */
#include "widgets/image/ui_polygon_img.h"

#include "platform/reflect/class.h"
#include "ui/keyed_binders.h"

namespace zib {

void UIPolygonImg::OnPropertyChange(PropertyObject& obj) {
    using enum DynamicPropertyType;
    if (obj.PropertyType == Color) return SetColor(ColorOf(obj));
    const std::string path = PathOf(obj);
    // An empty path leaves the present sprite or material in place.
    if (path.empty()) return;
    if (obj.PropertyType == Sprite) {
        SetMaterial(nullptr);
        KeyedBinders::LoadSprite(*this, path, OwnerId());
    } else if (obj.PropertyType == Material) {
        SetSprite(nullptr);
        KeyedBinders::LoadMaterial(*this, path, OwnerId());
    }
}

bool UIPolygonImg::HitTest(kiln::Vector2 screenPoint, const kiln::Camera* camera) {
    // Polygon() must run first, since it fills the member read after it. Without a shape, or with
    // one that has no points, the image's own test decides.
    if (Polygon() && !polygon->Points().empty()) return polygon->ContainsScreenPoint(screenPoint, camera);
    return Image::HitTest(screenPoint, camera);
}

void UIPolygonImg::ResetPolygonPos() {
    constexpr float kMargin = 0.1f;
    if (!Polygon()) return;
    // A 100 by 40 rectangle gives half sizes 50.1 and 20.1, so the corners lie 0.1 outside each
    // edge, around the local origin.
    const kiln::Vector2 half = GetRectTransform().GetRect().Size() / 2.0f + kMargin;
    polygon->isTrigger = true;
    polygon->SetPoints({{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}});
}

const kiln::Handle<kiln::PolygonShape>& UIPolygonImg::Polygon() {
    // While no shape is found the lookup repeats on each call, so one added later is still picked
    // up.
    if (!polygon) polygon = GetComponent<kiln::PolygonShape>();
    return polygon;
}

void UIPolygonImg::Describe(kiln::Class<UIPolygonImg>& type) {
    type.Summary("An image that the pointer hits only inside a polygon which the script sets.");
    DescribeBinding(type)
        .StoredField("polygon", &UIPolygonImg::polygon)
        .Doc("The polygon the pointer must hit; the one on this object when unset.")
        .Method("SetPolygonPos", &UIPolygonImg::SetPolygonPos)
        .Doc("Gives the polygon these corners, in the image's local units.", {"points"})
        .Method("ResetPolygonPos", &UIPolygonImg::ResetPolygonPos)
        .Doc("Makes the polygon the widget's own size, and a little more.");
}

KILN_CLASS(UIPolygonImg, kiln::Image);

}  // namespace zib
