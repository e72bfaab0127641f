/*
 * A graphic that pairs an owned texture with the part of it to show, each of which can change
 * without the other.
 */
#pragma once

#include "platform/toolkit/graphics/graphic.h"

namespace kiln {

/// Shows a rectangle of any texture.
class RawImage : public Graphic {
public:
    static void Describe(Class<RawImage>& type);

    const Ref<Texture>& GetTexture() const { return m_Texture; }
    void SetTexture(Ref<Texture> texture);
    Rect UvRect() const { return m_UvRect; }
    // Goes into the vertices as texture coordinates, so a change needs a new mesh.
    void SetUvRect(Rect rect) { ChangeMesh(m_UvRect, rect); }

    Handle<Texture> MainTexture() const override { return m_Texture; }
    void SetNativeSize() override;

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    Ref<Texture> m_Texture;
    // The whole texture until something else is set.
    Rect m_UvRect{0, 0, 1, 1};
};

}  // namespace kiln
