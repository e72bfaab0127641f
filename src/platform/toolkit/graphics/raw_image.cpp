/*
 * Draws a texture, or a part of one, as a single quad over the object's rectangle.
 */
#include "platform/toolkit/graphics/raw_image.h"

#include "platform/reflect/class.h"

namespace kiln {

void RawImage::SetTexture(Ref<Texture> texture) {
    if (texture == m_Texture) return;
    m_Texture = std::move(texture);
    // The quad does not depend on the texture, so the material is marked and not the mesh.
    SetMaterialDirty();
}

void RawImage::SetNativeSize() {
    // The size is that of the visible part: a 256 by 128 texture with half its width shown gives
    // 128 by 128. Without a texture the size stays.
    if (m_Texture) SetFixedSize(glm::round(m_Texture->Size() * m_UvRect.Size()));
}

void RawImage::OnPopulateMesh(VertexHelper& mesh) {
    mesh.AddRect(GetRectTransform().GetRect(), m_UvRect, Color32::From(GetColor()));
}

void RawImage::Describe(Class<RawImage>& type) {
    type.Summary("Shows a rectangle of any texture.")
        .StoredProperty("texture", &RawImage::m_Texture, &RawImage::SetTexture)
        .Doc("The `Texture` shown; nil shows the material's main texture.")
        .StoredProperty("uvRect", &RawImage::m_UvRect, &RawImage::SetUvRect)
        .Doc("The part of the texture shown, a `Rect` in texture coordinates: (0, 0, 1, 1) for the whole.");
}

KILN_CLASS(RawImage, Graphic);

}  // namespace kiln
