#pragma once

#include "platform/render/sprite.h"
#include "platform/toolkit/graphics/graphic.h"
#include "platform/toolkit/layout/layout.h"

namespace kiln {

enum class ImageType { Simple, Sliced, Tiled, Filled };

/// How a filled image grows, and what its fill origin counts from 0:
enum class FillMethod {
    Horizontal,  ///< Left, right.
    Vertical,    ///< Bottom, top.
    Radial90,    ///< Bottom left, top left, top right, bottom right.
    Radial180,   ///< Bottom, left, top, right.
    Radial360,   ///< Bottom, right, top, left.
};

/// Shows a sprite. Without one it shows its material's "_MainTex", which by default is white.
class Image : public Graphic, public ILayoutElement {
public:
    static void Describe(Class<Image>& type);

    const Ref<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(Ref<Sprite> sprite) { ChangeSprite(m_Sprite, std::move(sprite)); }
    /// Shown in place of the sprite unless it is null; a control sets it for its state.
    void SetOverrideSprite(Ref<Sprite> sprite) { ChangeSprite(m_OverrideSprite, std::move(sprite)); }
    const Ref<Sprite>& ShownSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }

    ImageType GetImageType() const { return m_Type; }
    void SetImageType(ImageType type) { ChangeShape(m_Type, type); }
    /// For simple and filled images.
    bool PreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool preserves) { ChangeMesh(m_PreserveAspect, preserves); }
    /// For sliced and tiled images.
    bool FillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool fills) { ChangeMesh(m_FillCenter, fills); }

    FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method) { ChangeMesh(m_FillMethod, method); }
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { ChangeMesh(m_FillAmount, Clamp01(amount)); }
    int FillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int origin) { ChangeMesh(m_FillOrigin, origin); }
    bool FillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool clockwise) { ChangeMesh(m_FillClockwise, clockwise); }

    /// The sprite's texels for each local unit.
    float PixelsPerUnit() const;

    Handle<Texture> MainTexture() const override;
    void SetNativeSize() override;
    LayoutSizes GetLayoutSizes(LayoutAxis axis) override;

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;
    void OnCanvasChanged() override;

private:
    void ChangeSprite(Ref<Sprite>& field, Ref<Sprite> sprite);
    /// The rectangle, narrowed when the aspect is preserved.
    Rect DrawnRect() const;

    Ref<Sprite> m_Sprite;
    Ref<Sprite> m_OverrideSprite;
    ImageType m_Type = ImageType::Simple;
    bool m_PreserveAspect = false;
    bool m_FillCenter = true;
    FillMethod m_FillMethod = FillMethod::Radial360;
    float m_FillAmount = 1;
    int m_FillOrigin = 0;
    bool m_FillClockwise = true;
};

}  // namespace kiln
