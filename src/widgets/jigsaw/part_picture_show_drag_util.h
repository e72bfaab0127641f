#pragma once

#include "platform/render/sprite_renderer.h"
#include "widgets/jigsaw/part_picture_util.h"

namespace zib {

/// A jigsaw piece as a sprite of the whole picture, whose shader keeps only the piece: it gets the piece's numbers as
/// "_Width", "_Heigth", "_Rotate" and "_Center". The picture is scaled so that the piece fills a standard frame, and
/// placed so that the piece's centre lies on this component, turned about it.
class PartPictureShowDragUtil final : public kiln::Behaviour {
public:
    static constexpr std::string_view SpriteRootPath = kPuzzlePicturePath;

    static void Describe(kiln::Class<PartPictureShowDragUtil>& type);

    /// Shows piece (w, h, x, y, r) of picture `buildid` on the sprite renderer of `imageData`.
    void SetDetailData(const kiln::Handle<kiln::GameObject>& imageData, float w, float h, float x, float y, float r,
                       int buildid);

    kiln::Handle<kiln::GameObject> _ShorceImage;
    float _Width = 0.05f;
    float _Heigth = 0.05f;
    kiln::Vector2 _PuzzlePos{0.5f, 0.5f};
    float _PuzzleRotate = 0;
    kiln::Vector2 SourcesSizeData{860.16f, 942.08f};
    kiln::Vector2 DefaultScale{84, 92};
    float StandardWidth = 192;
    float StandardHeight = 240;

private:
    void ShowSprite(const kiln::Ref<kiln::Sprite>& sprite);
    void SetShaderData();
    void SetToCenter();
    /// Moves the picture out from under this object and back, so that a change here leaves it where it is.
    template <class Change>
    void WithPictureAside(Change change);

    /// The latest picture asked for; only it may show when it arrives.
    std::string m_RequestedPath;
};

}  // namespace zib
