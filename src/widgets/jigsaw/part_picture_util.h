#pragma once

#include <string>
#include <string_view>

#include "platform/render/material.h"
#include "platform/toolkit/graphics/raw_image.h"

// A jigsaw piece shows a window of a whole picture, framed by the piece's own object. Five numbers place it: its half
// width and half height as shares of the picture (w, h), its centre in the picture in shares from one corner (x, y),
// and its turn in degrees (r). The window is wider and taller than the frame by a margin, for the piece's tabs.

namespace zib {

/// Where the picture of a piece comes from: "{0}" is the picture's id.
inline constexpr std::string_view kPuzzlePicturePath = "Assets/Res/UI/Texture/PuzzleBg/{0}.jpg";

/// A piece placed in a template, whose numbers may also be set in pixels of the reference picture. It holds the
/// reference sizes that the other pieces use.
class PartPictureUtil final : public kiln::Behaviour {
public:
    static constexpr kiln::Vector2 SourcesSizeData{856, 1032};  ///< The reference picture, in UI units.
    static constexpr kiln::Vector2 StandardFrameSizeData{192, 240};
    static constexpr kiln::Vector2 SourceSizeExtData{80, 40};  ///< The window's margin, in reference units.
    static constexpr std::string_view SpriteRootPath = kPuzzlePicturePath;

    static void Describe(kiln::Class<PartPictureUtil>& type);

    /// The frame's size, and the window's, of a piece of a picture of the size `puzzleImgSize`.
    static kiln::Vector2 GetPuzzleSizeDelta(float widthRate, float heightRate, kiln::Vector2 puzzleImgSize,
                                            kiln::Vector2& sourceSize);
    /// Sets the frame and the window of a piece: the frame's rect `self` and the window's image `source`. `piece` is
    /// (w, h, x, y), and `style` says whether the frame stays upright, takes the standard size and lies in the picture.
    /// A piece or a picture without an area is refused, with an error.
    static void LayOut(kiln::RectTransform& self, kiln::RawImage& source, kiln::Vector4 piece, float rotate,
                       kiln::Vector2 pictureSize, kiln::Vector2 standardSize, kiln::Vector3 style);

    float WidthPixel() const { return _WidthPixel; }
    void SetWidthPixel(float value);
    float HeigthPixel() const { return _HeigthPixel; }
    void SetHeigthPixel(float value);
    float PuzzlePosX() const { return _PuzzlePosPixel.x; }
    void SetPuzzlePosX(float value);
    float PuzzlePosY() const { return _PuzzlePosPixel.y; }
    void SetPuzzlePosY(float value);
    float PuzzleRotate() const { return _PuzzleRotate; }
    void SetPuzzleRotate(float value);
    void SetRotateData() { Refresh(); }

    /// A new copy of the template that `IsGray` picks, showing `tex`. It is the caller's.
    kiln::Ref<kiln::Material> GenMaterial(const std::string& path, const kiln::Ref<kiln::Texture>& tex) const;

    kiln::Handle<kiln::GameObject> _SourceImageObj;
    bool IsGray = false;
    kiln::Ref<kiln::Material> PuzzleMatTemp;
    kiln::Ref<kiln::Material> GrayPuzzleMatTemp;
    float _Width = 0.05f;
    float _Heigth = 0.05f;
    kiln::Vector2 _PuzzlePos{0.5f, 0.5f};
    float _PuzzleRotate = 0;
    float _WidthPixel = 42.8f;
    float _HeigthPixel = 51.6f;
    kiln::Vector2 _PuzzlePosPixel{428, 516};
    bool _IsFrameKeepUp = false;
    bool _IsFrameKeepStandardSize = false;
    bool _IsFrameInPicture = true;

private:
    void OnStart() override { Refresh(); }
    void Refresh();

    kiln::Handle<kiln::RawImage> _SourceImage;
    kiln::Handle<kiln::RectTransform> _SourceRT;
    kiln::Handle<kiln::RectTransform> _SelfRT;
};

}  // namespace zib
