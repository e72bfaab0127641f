#pragma once

#include "platform/render/texture.h"

namespace kiln {

/// A rectangle of a texture, with a pivot and with borders that do not stretch.
class Sprite final : public Asset {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;

    static void Describe(Class<Sprite>& type);

    /// Named as the texture is. An empty `rect` stands for the whole texture.
    static Ref<Sprite> Create(const Ref<Texture2D>& texture, const Rect& rect = {}, Vector2 pivot = Vector2(0.5f),
                              float pixelsPerUnit = kDefaultPixelsPerUnit, Vector4 border = {});

    /// Destroyed, not null, once it has been unloaded.
    const Ref<Texture2D>& GetTexture() const { return m_Texture; }
    /// In texels.
    Rect GetRect() const { return m_Rect; }
    /// In 0..1 of the rectangle.
    Vector2 Pivot() const { return m_Pivot; }
    /// Left, bottom, right and top, in texels.
    Vector4 Border() const { return m_Border; }
    bool HasBorder() const { return m_Border != Vector4(0); }
    float PixelsPerUnit() const { return m_PixelsPerUnit; }

    /// The rectangle in texture coordinates.
    Rect OuterUv() const;
    /// The same without the borders.
    Rect InnerUv() const;
    /// In units, around the pivot.
    Rect Bounds() const;

private:
    void Complete();

    Ref<Texture2D> m_Texture;
    Vector2 m_TextureSize{1};
    Rect m_Rect;
    Vector2 m_Pivot{0.5f};
    Vector4 m_Border;
    float m_PixelsPerUnit = kDefaultPixelsPerUnit;
};

}  // namespace kiln
