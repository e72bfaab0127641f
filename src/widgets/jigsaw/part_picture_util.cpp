/*
 * Turns a piece's numbers into the size, turn, scale and position of its frame and the part of the
 * picture its image shows. The arithmetic sits in static functions without state, so
 * PartPictureShowUtil uses LayOut too, with its own picture size. For a piece of this class, the
 * pixel setters convert to shares of the reference picture and then call Refresh, which lays out
 * from the shares. Conversion runs one way: changing a share does not update the pixel fields.
 */
#include "widgets/jigsaw/part_picture_util.h"

#include "platform/base/log.h"
#include "platform/reflect/class.h"
#include "platform/scene/game_object.h"

namespace zib {

using namespace kiln;

// Works in units of the 856 by 1032 reference picture and scales at the end. Rates of 0.05 make a
// core of 85.6 by 103.2; for a picture of 1712 by 2064, twice the reference, the frame is 171.2 by
// 206.4 and the window 331.2 by 286.4.
Vector2 PartPictureUtil::GetPuzzleSizeDelta(float widthRate, float heightRate, Vector2 puzzleImgSize,
                                            Vector2& sourceSize) {
    const Vector2 core = Vector2(2 * widthRate, 2 * heightRate) * SourcesSizeData;
    const Vector2 perReference = puzzleImgSize / SourcesSizeData;
    // The margin is added before scaling, so it grows with the picture and remains the same share
    // of it.
    sourceSize = perReference * (core + SourceSizeExtData);
    return perReference * core;
}

// Checks come before the first change, so a refused piece keeps the layout it had.
void PartPictureUtil::LayOut(RectTransform& self, RawImage& source, Vector4 piece, float rotate, Vector2 pictureSize,
                             Vector2 standardSize, Vector3 style) {
    // Frame and picture sizes are divisors further down. The test is a negated "greater than",
    // which also turns away NaN, since comparisons with NaN are false.
    if (!(piece.x > 0 && piece.y > 0 && pictureSize.x > 0 && pictureSize.y > 0)) {
        return Log::Error("{0}: a jigsaw piece of {1} by {2} of a picture of {3} cannot be shown", self.Name(),
                          2 * piece.x, 2 * piece.y, pictureSize);
    }
    const auto [keepUp, keepStandardSize, inPicture] = glm::bvec3(style);
    const Vector2 center(piece.z, piece.w);
    Vector2 sourceSize;
    const Vector2 frameSize = GetPuzzleSizeDelta(piece.x, piece.y, pictureSize, sourceSize);
    RectTransform& sourceRect = source.GetRectTransform();
    self.SetSizeDelta(frameSize);
    sourceRect.SetSizeDelta(sourceSize);
    // The image hangs below the frame and turns the opposite way, so the two turns cancel and the
    // picture stays upright inside a turned frame. For 90 degrees the frame stands at -90 and the
    // image at 90. With keepUp the frame stays at 0 and the picture itself appears turned.
    self.SetLocalEulerAngles({0, 0, keepUp ? 0 : -rotate});
    sourceRect.SetLocalEulerAngles({0, 0, rotate});
    // Scaling the frame, rather than resizing it, carries the window along. The axes scale
    // separately: a frame of 85.6 by 103.2 brought to 192 by 240 gets about 2.24 and 2.33.
    const Vector2 scale = keepStandardSize ? standardSize / frameSize : Vector2(1);
    self.SetLocalScale({scale, 1});
    // An offset from the frame's anchor. As the centre counts from the bottom left, a centre of
    // (0.5, 0.25) in a picture of 800 by 600 gives (400, 150).
    self.SetAnchoredPosition(inPicture ? pictureSize * center : Vector2());

    // The same window of the picture whatever its size.
    const Vector2 share = sourceSize / pictureSize;
    // Half the share on each side of the centre splits the margin evenly. With half sizes of 0.05
    // at the centre (0.5, 0.5) the share is about (0.193, 0.139) and the corner (0.403, 0.431).
    // Near an edge the corner may fall below 0 or the far side pass 1; what shows there depends on
    // the texture's wrap mode.
    const Vector2 corner = center - share / 2.0f;
    source.SetUvRect({corner.x, corner.y, share.x, share.y});
}

// Looks the components up afresh each time, so a changed _SourceImageObj takes effect at the next
// call. If the rect or the image is missing, nothing is laid out.
void PartPictureUtil::Refresh() {
    _SelfRT = GetGameObject().FindRectTransform();
    _SourceImage = _SourceImageObj ? _SourceImageObj->GetComponent<RawImage>() : nullptr;
    if (!_SelfRT || !_SourceImage) return;
    _SourceRT = &_SourceImage->GetRectTransform();
    const Vector3 style(_IsFrameKeepUp, _IsFrameKeepStandardSize, _IsFrameInPicture);
    // The reference size serves as the picture size, so the frame comes out in reference units.
    LayOut(*_SelfRT, *_SourceImage, {_Width, _Heigth, _PuzzlePos}, _PuzzleRotate, SourcesSizeData,
           StandardFrameSizeData, style);
}

// Halves the pixels because the shares are half sizes: 171.2 of 856 gives a _Width of 0.1. Both
// shares are computed again, so a _Heigth written directly is replaced from _HeigthPixel.
void PartPictureUtil::SetWidthPixel(float value) {
    _WidthPixel = value;
    _Width = _WidthPixel * 0.5f / SourcesSizeData.x;
    _Heigth = _HeigthPixel * 0.5f / SourcesSizeData.y;
    Refresh();
}

// Goes through the width setter with its present value, which converts both axes and lays out
// once.
void PartPictureUtil::SetHeigthPixel(float value) {
    _HeigthPixel = value;
    SetWidthPixel(_WidthPixel);
}

// Converts both axes, as the size setters do: 214 of 856 is 0.25 across.
void PartPictureUtil::SetPuzzlePosX(float value) {
    _PuzzlePosPixel.x = value;
    _PuzzlePos = _PuzzlePosPixel / SourcesSizeData;
    Refresh();
}

// Stores the new height first, since the call below reads both pixel coordinates: 258 of 1032 is
// 0.25 up.
void PartPictureUtil::SetPuzzlePosY(float value) {
    _PuzzlePosPixel.y = value;
    SetPuzzlePosX(_PuzzlePosPixel.x);
}

void PartPictureUtil::SetPuzzleRotate(float value) {
    _PuzzleRotate = value;
    Refresh();
}

// Nothing is cached here and the path is not read, so each call makes another material that the
// caller has to destroy. Null comes back when the chosen template is missing.
Ref<Material> PartPictureUtil::GenMaterial(const std::string& /*path*/, const Ref<Texture>& tex) const {
    const Ref<Material>& model = IsGray ? GrayPuzzleMatTemp : PuzzleMatTemp;
    if (!model) return nullptr;
    Ref<Material> copy = model->Copy();
    copy->SetMainTexture(tex);
    return copy;
}

// The properties go through the setters and so lay out at once. The stored fields are bound to the
// bare members: after writing one, SetRotateData is needed to make it visible.
void PartPictureUtil::Describe(Class<PartPictureUtil>& type) {
    type.Summary(
            "A piece placed in a template, whose numbers may also be set in pixels of the reference picture. It holds "
            "the reference sizes that the other pieces use.")
        .StoredField("_SourceImageObj", &PartPictureUtil::_SourceImageObj)
        .Doc("The object whose raw image shows the window of the picture.")
        .StoredField("IsGray", &PartPictureUtil::IsGray)
        .Doc("Whether new materials copy the grey template rather than the coloured one.")
        .StoredField("PuzzleMatTemp", &PartPictureUtil::PuzzleMatTemp)
        .Doc("The material template of a coloured piece.")
        .StoredField("GrayPuzzleMatTemp", &PartPictureUtil::GrayPuzzleMatTemp)
        .Doc("The material template of a grey piece.")
        .StoredField("_Width", &PartPictureUtil::_Width)
        .Doc("The piece's half width, as a share of the picture's width.")
        .StoredField("_Heigth", &PartPictureUtil::_Heigth)
        .Doc("The piece's half height, as a share of the picture's height.")
        .StoredField("_PuzzlePos", &PartPictureUtil::_PuzzlePos)
        .Doc("The piece's centre in the picture, in shares of its size from the bottom left.")
        .StoredField("_PuzzleRotate", &PartPictureUtil::_PuzzleRotate)
        .Doc("The piece's turn, in degrees.")
        .StoredField("_WidthPixel", &PartPictureUtil::_WidthPixel)
        .Doc("The piece's width in pixels of the reference picture; `WidthPixel` sets `_Width` from it.")
        .StoredField("_HeigthPixel", &PartPictureUtil::_HeigthPixel)
        .Doc("The piece's height in pixels of the reference picture; `HeigthPixel` sets `_Heigth` from it.")
        .StoredField("_PuzzlePosPixel", &PartPictureUtil::_PuzzlePosPixel)
        .Doc(
            "The piece's centre in pixels of the reference picture; `PuzzlePosX` and `PuzzlePosY` set `_PuzzlePos` "
            "from it.")
        .StoredField("_IsFrameKeepUp", &PartPictureUtil::_IsFrameKeepUp)
        .Doc("The frame stays upright while the window turns.")
        .StoredField("_IsFrameKeepStandardSize", &PartPictureUtil::_IsFrameKeepStandardSize)
        .Doc("The frame is scaled to the standard frame size.")
        .StoredField("_IsFrameInPicture", &PartPictureUtil::_IsFrameInPicture)
        .Doc("The frame stands where the piece lies in the picture; else at the centre.")
        .Constant("SpriteRootPath", SpriteRootPath)
        .Doc("Where a piece's picture comes from: \"{0}\" is the picture's id.")
        .Static("GetPuzzleSizeDelta", &GetPuzzleSizeDelta)
        .Doc("The frame's size, and the window's, of a piece of a picture of the size `puzzleImgSize`.",
             {"widthRate", "heightRate", "puzzleImgSize", "sourceSize"})
        .Property("WidthPixel", &PartPictureUtil::WidthPixel, &PartPictureUtil::SetWidthPixel)
        .Doc("The piece's width in pixels of the reference picture; setting it lays the piece out again.")
        .Property("HeigthPixel", &PartPictureUtil::HeigthPixel, &PartPictureUtil::SetHeigthPixel)
        .Doc("The piece's height in pixels of the reference picture; setting it lays the piece out again.")
        .Property("PuzzlePosX", &PartPictureUtil::PuzzlePosX, &PartPictureUtil::SetPuzzlePosX)
        .Doc("The piece's centre across, in pixels of the reference picture; setting it lays the piece out again.")
        .Property("PuzzlePosY", &PartPictureUtil::PuzzlePosY, &PartPictureUtil::SetPuzzlePosY)
        .Doc("The piece's centre up, in pixels of the reference picture; setting it lays the piece out again.")
        .Property("PuzzleRotate", &PartPictureUtil::PuzzleRotate, &PartPictureUtil::SetPuzzleRotate)
        .Doc("The piece's turn, in degrees; setting it lays the piece out again.")
        .Method("SetRotateData", &PartPictureUtil::SetRotateData)
        .Doc("Lays the piece out again from its numbers.")
        .Method("GenMaterial", &PartPictureUtil::GenMaterial)
        .Doc("A new copy of the template that `IsGray` picks, showing `tex`. It is the caller's.", {"path", "tex"});
}

KILN_CLASS(PartPictureUtil, Behaviour);

}  // namespace zib
