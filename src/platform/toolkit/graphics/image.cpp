/*
 * Builds an image's mesh from its sprite and works out the sizes that go with it. OnPopulateMesh
 * chooses between a filled shape, a sliced one that also serves tiling, and a plain rectangle,
 * leaving the first two to ImageShape. Sizes in texels become local units through PixelsPerUnit,
 * which depends on the canvas as well as the sprite. A new sprite therefore marks layout, material
 * and mesh, while a new canvas marks only meshes with texel sizes in them.
 */
#include "platform/toolkit/graphics/image.h"

#include "platform/reflect/class.h"
#include "platform/toolkit/canvas/canvas.h"
#include "platform/toolkit/graphics/image_shapes.h"

namespace kiln {
namespace {

Vector2 BorderSize(const Sprite& sprite) {
    const Vector4 border = sprite.Border();
    // Adds the two borders of each axis: (4, 6, 4, 10) gives (8, 16).
    return {border.x + border.z, border.y + border.w};
}

}  // namespace

void Image::ChangeSprite(Ref<Sprite>& field, Ref<Sprite> sprite) {
    if (field == sprite) return;
    field = std::move(sprite);
    // All three depend on the sprite: the layout on its size, the mesh on its texture coordinates,
    // and the material step because Rebuild takes the texture there.
    SetAllDirty();
}

float Image::PixelsPerUnit() const {
    const float own = ShownSprite() ? ShownSprite()->PixelsPerUnit() : Sprite::kDefaultPixelsPerUnit;
    const Handle<Canvas> canvas = GetCanvas();
    // A sprite of 200 on a canvas of 100 gives 2, so 64 texels span 32 units. The fallback to 1
    // keeps the result positive, because callers divide by it.
    const float ratio = DivideOrZero(own, canvas ? canvas->ReferencePixelsPerUnit() : Sprite::kDefaultPixelsPerUnit);
    return ratio > 0 ? ratio : 1;
}

Handle<Texture> Image::MainTexture() const {
    return ShownSprite() ? Handle<Texture>(ShownSprite()->GetTexture()) : nullptr;
}

void Image::SetNativeSize() {
    if (ShownSprite()) SetFixedSize(ShownSprite()->GetRect().Size() / PixelsPerUnit());
}

LayoutSizes Image::GetLayoutSizes(LayoutAxis axis) {
    const Ref<Sprite>& sprite = ShownSprite();
    if (!sprite) return {0, 0};
    const bool stretches = m_Type == ImageType::Sliced || m_Type == ImageType::Tiled;
    // A sliced or tiled image can stretch or repeat its middle, so it asks for its borders alone.
    // A sprite 64 texels wide with borders of 4 and 4 asks for 8 at a ratio of 1, where a simple
    // image asks for 64.
    const Vector2 texels = stretches ? BorderSize(*sprite) : sprite->GetRect().Size();
    return {0, texels[IndexOf(axis)] / PixelsPerUnit()};
}

Rect Image::DrawnRect() const {
    const RectTransform& transform = GetRectTransform();
    const Rect rect = transform.GetRect();
    if (!m_PreserveAspect || !ShownSprite()) return rect;
    const Vector2 texels = ShownSprite()->GetRect().Size();
    // The smaller ratio fits both sides: a 50 by 50 sprite in a rectangle of 200 by 100 has ratios
    // 4 and 2, and is drawn 100 by 100.
    const Vector2 size = texels * std::min(DivideOrZero(rect.width, texels.x), DivideOrZero(rect.height, texels.y));
    // Keeps the pivot at the local origin, so the pivot decides where the spare room goes. With a
    // pivot of (0, 0.5), that image runs from (0, -50) to (100, 50), against the left edge.
    const Vector2 min = -size * transform.Pivot();
    return Rect::FromCorners(min, min + size);
}

void Image::OnPopulateMesh(VertexHelper& mesh) {
    const Ref<Sprite>& sprite = ShownSprite();
    // A destroyed sprite draws nothing, while a null one goes on and draws with the material's own
    // texture.
    if (!sprite && !sprite.IsNull()) return;
    const Rect uv = sprite ? sprite->OuterUv() : Rect{0, 0, 1, 1};
    const Color32 color = Color32::From(GetColor());

    // Comes first because a fill works without a sprite; a sliced or tiled image without one ends
    // as a plain rectangle.
    if (m_Type == ImageType::Filled) {
        ImageShape{DrawnRect(), uv, color}.AddFilled(mesh, m_FillMethod, m_FillOrigin, m_FillAmount, m_FillClockwise);
    } else if (sprite && m_Type != ImageType::Simple) {
        const float pixelsPerUnit = PixelsPerUnit();
        // The middle at its own size, which only tiling needs: 64 texels less borders of 8 and 8
        // leave 48, or 24 units at a ratio of 2.
        const Vector2 tile = m_Type == ImageType::Tiled ? sprite->GetRect().Size() - BorderSize(*sprite) : Vector2();
        // A sprite without borders is all middle, so it is drawn whatever `m_FillCenter` says.
        const ImageShape::Slices slices{sprite->Border() / pixelsPerUnit, sprite->InnerUv(), tile / pixelsPerUnit,
                                        m_FillCenter || !sprite->HasBorder()};
        // Takes the full rectangle, since `m_PreserveAspect` acts through DrawnRect.
        ImageShape{GetRectTransform().GetRect(), uv, color}.AddSliced(mesh, slices);
    } else {
        mesh.AddRect(DrawnRect(), uv, color);
    }
}

void Image::OnCanvasChanged() {
    // Only these two types put PixelsPerUnit into their mesh.
    if (m_Type == ImageType::Sliced || m_Type == ImageType::Tiled) SetVerticesDirty();
}

void Image::Describe(Class<Image>& type) {
    type.Summary("Shows a sprite. Without one it shows its material's \"_MainTex\", which by default is white.")
        .StoredProperty("sprite", &Image::m_Sprite, &Image::SetSprite)
        .Doc("The `Sprite` shown; nil shows the material's main texture.")
        .StoredProperty("imageType", &Image::m_Type, &Image::SetImageType)
        .Doc("How the sprite fills the rectangle: stretched, sliced, tiled or filled, an `ImageType`.")
        .StoredProperty("preserveAspect", &Image::m_PreserveAspect, &Image::SetPreserveAspect)
        .Doc("Whether a simple or filled image keeps the sprite's shape, narrowed within the rectangle.")
        .StoredProperty("fillCenter", &Image::m_FillCenter, &Image::SetFillCenter)
        .Doc("Whether a sliced or tiled image draws its middle.")
        .StoredProperty("fillMethod", &Image::m_FillMethod, &Image::SetFillMethod)
        .Doc("How a filled image grows, a `FillMethod`.")
        .StoredProperty("fillAmount", &Image::m_FillAmount, &Image::SetFillAmount)
        .Doc("How much of a filled image shows, 0..1.")
        .StoredProperty("fillOrigin", &Image::m_FillOrigin, &Image::SetFillOrigin)
        .Doc("Where a filled image starts, counting from 0 by its method: for horizontal, 0 is left and 1 right.")
        .StoredProperty("fillClockwise", &Image::m_FillClockwise, &Image::SetFillClockwise)
        .Doc("Whether a radial fill grows clockwise.")
        // A template cannot use this name, which there gives the component's class.
        .Property("type", &Image::GetImageType, &Image::SetImageType)
        .Doc("The same as `imageType`.")
        .Property("overrideSprite", &Image::ShownSprite, &Image::SetOverrideSprite)
        .Doc(
            "The `Sprite` shown in place of `sprite` unless it is nil; a control sets it for its state. Reading gives "
            "the sprite shown.")
        .Property("pixelsPerUnit", &Image::PixelsPerUnit)
        .Doc("The sprite's texels for each local unit.");
}

KILN_CLASS(Image, Graphic);
// With a sprite, OnPopulateMesh slices any type other than Simple and Filled, so a further type
// needs its own branch there.
KILN_ENUM(ImageType, Simple, Sliced, Tiled, Filled);
KILN_ENUM_SUMMARY(ImageType, "How an image draws its sprite: simple, sliced, tiled or filled.",
                  "Simple: The whole sprite stretched over the rectangle, or kept in shape with `preserveAspect`.",
                  "Sliced: The sprite's borders kept at their size and its middle stretched; `fillCenter` false leaves "
                  "the middle out.",
                  "Tiled: The borders kept at their size and the middle repeated at its own size over the rest.",
                  "Filled: Only the part `fillAmount` of the sprite, grown as `fillMethod` and `fillOrigin` say.");
KILN_ENUM(FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360);
KILN_ENUM_SUMMARY(
    FillMethod, "How a filled image grows, and where its fill origin lies.",
    "Horizontal: Grows across from the left (origin 0) or from the right (1).",
    "Vertical: Grows up from the bottom (origin 0) or down from the top (1).",
    "Radial90: Sweeps a quarter turn about a corner: bottom left (origin 0), top left (1), top right (2) or bottom "
    "right (3).",
    "Radial180: Sweeps a half turn about the middle of an edge: bottom (origin 0), left (1), top (2) or right (3).",
    "Radial360: Sweeps a whole turn about the centre, from the bottom (origin 0), the right (1), the top (2) or the "
    "left (3).");

}  // namespace kiln
