#pragma once

#include <string>

#include "platform/base/ordered_map.h"
#include "widgets/jigsaw/part_picture_util.h"

namespace zib {

/// A jigsaw piece as a frame with a raw image below it, which shows the piece's window of the picture through a copy of
/// a template material. Pictures and materials are loaded and made once for every piece, and kept until `ClearCatch`.
class PartPictureShowUtil final : public kiln::Behaviour {
public:
    static constexpr std::string_view SpriteRootPath = kPuzzlePicturePath;
    /// Under which the pictures are held.
    static constexpr std::string_view kOwner = "PartPictureShowUtil";

    static void Describe(kiln::Class<PartPictureShowUtil>& type);

    /// Shows piece (w, h, x, y, r) of picture `buildid` in the raw image of `imageData`. The frame is laid out at once;
    /// a picture that is not loaded yet shows when it comes, unless another has been asked for meanwhile.
    void SetDetailData(const kiln::Handle<kiln::GameObject>& imageData, float w, float h, float x, float y, float r,
                       int buildid);
    /// Lays the frame out again; the window stays as it is.
    void SetFrameShowStyle(bool isFrameKeepUp, bool isFrameKeepStandardSize, bool isFrameInPicture);
    /// Destroys the cached materials, and gives the pictures back.
    static void ClearCatch();

    /// A copy of the template that `IsGray` picks, showing `tex`, which the cache keeps under `path`.
    kiln::Ref<kiln::Material> GenMaterial(const std::string& path, const kiln::Ref<kiln::Texture>& tex);
    kiln::Vector2 GetPuzzleImgSize() const;
    kiln::Vector2 GetPuzzleStandardSize() const;

    kiln::Ref<kiln::Material> PuzzleMatTemp;
    kiln::Ref<kiln::Material> GrayPuzzleMatTemp;
    bool IsGray = false;
    kiln::Vector2 FixSourceSize;
    kiln::Vector2 FixStandardFrameSize;
    float _Width = 0.05f;
    float _Heigth = 0.05f;
    kiln::Vector2 _PuzzlePos{0.5f, 0.5f};
    float _PuzzleRotate = 0;
    bool _IsFrameKeepUp = false;
    bool _IsFrameKeepStandardSize = false;
    bool _IsFrameInPicture = false;

private:
    using Cache = kiln::OrderedMap<std::string, kiln::Ref<kiln::Material>>;

    static Cache& MaterialCatch();
    static Cache& GrayMaterialCatch();
    static kiln::OrderedMap<std::string, kiln::Ref<kiln::Texture>>& TextureCatch();
    static void OnPictureArrived(kiln::Handle<PartPictureShowUtil> piece, const std::string& path,
                                 const kiln::Ref<kiln::Texture>& texture);

    Cache& MaterialsOfLook() const { return IsGray ? GrayMaterialCatch() : MaterialCatch(); }
    void ShowMaterial(const kiln::Ref<kiln::Material>& material);
    void SetSourceTransform();

    kiln::Handle<kiln::RectTransform> _SelfRT;
    kiln::Handle<kiln::RectTransform> _ParentRT;
    kiln::Handle<kiln::GameObject> _SourceImageGo;
    kiln::Handle<kiln::RawImage> _SourceImage;
    /// The latest picture asked for; only it may show when it arrives.
    std::string m_RequestedPath;
};

}  // namespace zib
