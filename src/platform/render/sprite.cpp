/*
 * Describes a cut-out of a texture and works out its corners in texture coordinates and in world
 * units. `Create` and loading both end in `Complete`, which checks the scale, notes the texture's
 * size and fills in an empty rectangle; the three measuring functions rely on that.
 */
#include "platform/render/sprite.h"

#include "platform/reflect/class.h"

namespace kiln {

Ref<Sprite> Sprite::Create(const Ref<Texture2D>& texture, const Rect& rect, Vector2 pivot, float pixelsPerUnit,
                           Vector4 border) {
    Ref<Sprite> sprite = Make<Sprite>();
    // The texture must not be null, since the name comes from it.
    sprite->SetName(texture->Name());
    sprite->m_Texture = texture;
    sprite->m_Rect = rect;
    sprite->m_Pivot = pivot;
    sprite->m_PixelsPerUnit = pixelsPerUnit;
    sprite->m_Border = border;
    // Comes last, because it checks and corrects the fields set above.
    sprite->Complete();
    return sprite;
}

void Sprite::Complete() {
    // Written as a negation so that NaN is refused too.
    if (!(m_PixelsPerUnit > 0)) throw ArgumentError("pixelsPerUnit must be above 0");
    // The size is copied, so the coordinates below can be found without the texture. With no
    // texture it keeps its initial value of 1 by 1.
    if (m_Texture) m_TextureSize = m_Texture->Size();
    if (m_Rect.width <= 0 || m_Rect.height <= 0) m_Rect = Rect::FromCorners({}, m_TextureSize);
}

Rect Sprite::OuterUv() const {
    return Rect::FromCorners(m_Rect.Min() / m_TextureSize, m_Rect.Max() / m_TextureSize);
}

Rect Sprite::InnerUv() const {
    // The border's x and y move the lower left corner in, z and w the upper right. A rectangle
    // from 0 to 64 in a texture of 128, with borders of 16, gives 0.125 to 0.375.
    return Rect::FromCorners((m_Rect.Min() + Vector2(m_Border.x, m_Border.y)) / m_TextureSize,
                             (m_Rect.Max() - Vector2(m_Border.z, m_Border.w)) / m_TextureSize);
}

Rect Sprite::Bounds() const {
    // For 200 by 100 texels at 100 a unit the size is 2 by 1; a pivot of (0.5, 0) then gives
    // corners (-1, 0) and (1, 1).
    const Vector2 size = m_Rect.Size() / m_PixelsPerUnit;
    return Rect::FromCorners(-m_Pivot * size, (1.0f - m_Pivot) * size);
}

void Sprite::Describe(Class<Sprite>& type) {
    type.Summary("A rectangle of a texture, with a pivot and with borders that do not stretch.")
        .Stored("texture", &Sprite::m_Texture)
        .Stored("rect", &Sprite::m_Rect)
        .Stored("pivot", &Sprite::m_Pivot)
        .Stored("border", &Sprite::m_Border)
        .Stored("pixelsPerUnit", &Sprite::m_PixelsPerUnit)
        .AfterLoad(&Sprite::Complete)
        .Property("texture", &Sprite::GetTexture)
        .Doc("The `Texture2D` that the sprite is cut from; destroyed, not nil, once it has been unloaded.")
        .Property("rect", &Sprite::GetRect)
        .Doc("The sprite's rectangle in its texture, in texels.")
        .Property("pivot", &Sprite::Pivot)
        .Doc("The point that the sprite is placed by, in 0..1 of its rectangle.")
        .Property("border", &Sprite::Border)
        .Doc("Left, bottom, right and top, in texels.")
        .Property("pixelsPerUnit", &Sprite::PixelsPerUnit)
        .Doc("How many texels make one unit of the world.")
        .Static("Create", &Create, {Rect(), Vector2(0.5f), kDefaultPixelsPerUnit, Vector4()})
        .Doc("Named as the texture is. An empty `rect` stands for the whole texture.",
             {"texture", "rect", "pivot", "pixelsPerUnit", "border"});
}

KILN_CLASS(Sprite, Asset);

}  // namespace kiln
