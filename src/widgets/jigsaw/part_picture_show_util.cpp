/*
 * Shows one piece of a picture on a raw image, with textures and materials shared by all pieces
 * through process-wide caches keyed by path. SetDetailData takes the cheapest source at hand: a
 * finished material, else a loaded texture to make one from, else an asynchronous load that ends
 * in OnPictureArrived. Layout does not wait for the picture: the piece's numbers are stored and
 * SetSourceTransform hands them to PartPictureUtil::LayOut. Since cached materials are shared,
 * whatever is changed on one shows on each piece of that picture and look.
 */
#include "widgets/jigsaw/part_picture_show_util.h"

#include <memory>

#include "platform/base/immortal.h"
#include "platform/reflect/class.h"
#include "platform/scene/game_object.h"
#include "resources/resource_manager.h"

namespace zib {

using namespace kiln;

namespace {

/// For the whole process.
struct Caches {
    // Keyed by path alone: the template of the first piece to need a picture decides the material
    // that later pieces with the same look get.
    OrderedMap<std::string, Ref<Material>> colour;
    OrderedMap<std::string, Ref<Material>> grey;
    // Each entry matches one reference held at the ResourceManager under kOwner, which ClearCatch
    // returns by the same path and owner.
    OrderedMap<std::string, Ref<Texture>> pictures;
};

}  // namespace

PartPictureShowUtil::Cache& PartPictureShowUtil::MaterialCatch() {
    return Immortal<Caches>().colour;
}

PartPictureShowUtil::Cache& PartPictureShowUtil::GrayMaterialCatch() {
    return Immortal<Caches>().grey;
}

OrderedMap<std::string, Ref<Texture>>& PartPictureShowUtil::TextureCatch() {
    return Immortal<Caches>().pictures;
}

// A frame in the picture without a known parent yields a zero size, which LayOut refuses. The test
// against zero takes both axes together, so a FixSourceSize of (0, 500) counts as set and is
// refused as well.
Vector2 PartPictureShowUtil::GetPuzzleImgSize() const {
    if (_IsFrameInPicture) return _ParentRT ? _ParentRT->GetRect().Size() : Vector2();
    return FixSourceSize != Vector2() ? FixSourceSize : PartPictureUtil::SourcesSizeData;
}

Vector2 PartPictureShowUtil::GetPuzzleStandardSize() const {
    return FixStandardFrameSize != Vector2() ? FixStandardFrameSize : PartPictureUtil::StandardFrameSizeData;
}

// The image and m_RequestedPath are set before the picture is looked up, because the load's
// callback relies on both. w and h are half sizes: 0.05 stands for a piece a tenth of the picture
// wide.
void PartPictureShowUtil::SetDetailData(const Handle<GameObject>& imageData, float w, float h, float x, float y,
                                        float r, int buildid) {
    // Both rects are looked up once and kept; a later call searches again only when the handle has
    // become empty.
    if (!_SelfRT) _SelfRT = GetGameObject().FindRectTransform();
    if (!_ParentRT && GetTransform().Parent()) _ParentRT = GetTransform().Parent()->GetGameObject().FindRectTransform();
    _SourceImageGo = imageData;
    _SourceImage = imageData ? imageData->GetComponent<RawImage>() : nullptr;

    const std::string path = Format(SpriteRootPath, buildid);
    m_RequestedPath = path;
    // The cache is picked by IsGray at this moment. Changing IsGray afterwards does not swap the
    // material on show; that takes another call.
    if (const auto cached = MaterialsOfLook().find(path); cached != MaterialsOfLook().end()) {
        ShowMaterial(cached->second);
    } else if (const auto picture = TextureCatch().find(path); picture != TextureCatch().end()) {
        // The texture is already here, for instance because the other look needed it, so just a
        // second material is made and nothing is loaded.
        ShowMaterial(GenMaterial(path, picture->second));
    } else {
        // Shared with the callback, which outlives this call and needs the ticket to give back its
        // own reference.
        const auto ticket = std::make_shared<AssetTicket>();
        ResourceManager::Instance().GetAsset<Texture>(
            path, std::string(kOwner),
            [piece = Handle<PartPictureShowUtil>(this), path, ticket](const Ref<Texture>& texture) {
                // A reference that the caches will not give back is given back now.
                const bool isCached = MaterialCatch().contains(path) || GrayMaterialCatch().contains(path) ||
                                      TextureCatch().contains(path);
                // Several pieces may ask for one picture before it arrives, each with its own
                // request. If three do, the first arrival keeps its reference for the cache and
                // the other two give theirs back. isCached must be taken before the insertion
                // below, or the first would mistake its own entry for an earlier one.
                if (!texture || isCached) ResourceManager::Instance().DestroyOrCancelAsset(*ticket);
                // Stored even if the asking piece is gone, so the next request for this path finds
                // it.
                if (texture && !TextureCatch().contains(path)) TextureCatch().try_emplace(path, texture);
                if (texture) OnPictureArrived(piece, path, texture);
            },
            ticket.get());
    }

    _Width = w;
    _Heigth = h;
    _PuzzlePos = {x, y};
    _PuzzleRotate = r;
    SetSourceTransform();
}

void PartPictureShowUtil::OnPictureArrived(Handle<PartPictureShowUtil> piece, const std::string& path,
                                           const Ref<Texture>& texture) {
    // Late, and for a piece that is gone or shows another picture by now.
    if (!piece || piece->m_RequestedPath != path) return;
    // Another piece that waited for the same picture may have made the material a moment ago. The
    // look is the one IsGray gives on arrival, not at the request.
    const auto cached = piece->MaterialsOfLook().find(path);
    piece->ShowMaterial(cached != piece->MaterialsOfLook().end() ? cached->second : piece->GenMaterial(path, texture));
}

// The assignment into the cache replaces an entry without destroying the old material, so the
// callers in this class search the cache first. Without a template nothing is cached and null
// comes back, which ShowMaterial ignores.
Ref<Material> PartPictureShowUtil::GenMaterial(const std::string& path, const Ref<Texture>& tex) {
    const Ref<Material>& model = IsGray ? GrayPuzzleMatTemp : PuzzleMatTemp;
    if (!model) return nullptr;
    // A copy, so that setting the texture leaves the template and the materials of other pictures
    // as they are.
    Ref<Material> copy = model->Copy();
    copy->SetMainTexture(tex);
    MaterialsOfLook()[path] = copy;
    return copy;
}

void PartPictureShowUtil::ShowMaterial(const Ref<Material>& material) {
    if (_SourceImage && material) _SourceImage->SetMaterial(material);
}

// Before the first SetDetailData there is no image to lay out; the flags are then just kept for
// it.
void PartPictureShowUtil::SetFrameShowStyle(bool isFrameKeepUp, bool isFrameKeepStandardSize, bool isFrameInPicture) {
    _IsFrameKeepUp = isFrameKeepUp;
    _IsFrameKeepStandardSize = isFrameKeepStandardSize;
    _IsFrameInPicture = isFrameInPicture;
    SetSourceTransform();
}

void PartPictureShowUtil::SetSourceTransform() {
    if (!_SelfRT || !_SourceImage) return;
    // The three flags travel as 0 or 1 and LayOut turns them back into booleans: upright and
    // standard size, but not in the picture, is (1, 1, 0).
    const Vector3 style(_IsFrameKeepUp, _IsFrameKeepStandardSize, _IsFrameInPicture);
    PartPictureUtil::LayOut(*_SelfRT, *_SourceImage, {_Width, _Heigth, _PuzzlePos}, _PuzzleRotate, GetPuzzleImgSize(),
                            GetPuzzleStandardSize(), style);
}

// Works for the whole process, not for one piece. A piece still on screen needs a new
// SetDetailData afterwards, which loads its picture again. Loads under way are not cancelled here,
// and their arrival fills the caches anew.
void PartPictureShowUtil::ClearCatch() {
    // Materials go before the textures they show.
    for (Cache* cache : {&MaterialCatch(), &GrayMaterialCatch()}) {
        for (const auto& [path, material] : *cache) Destroy(material);
        cache->clear();
    }
    auto& pictures = TextureCatch();
    // One return for each entry, since the load callback kept exactly one reference for it.
    for (const auto& [path, texture] : pictures)
        ResourceManager::Instance().DestroyOrCancelAsset(path, std::string(kOwner));
    pictures.clear();
}

void PartPictureShowUtil::Describe(Class<PartPictureShowUtil>& type) {
    type.Summary(
            "A jigsaw piece as a frame with a raw image below it, which shows the piece's window of the picture "
            "through a copy of a template material. Pictures and materials are loaded and made once for every piece, "
            "and kept until `ClearCatch`.")
        .StoredField("PuzzleMatTemp", &PartPictureShowUtil::PuzzleMatTemp)
        .Doc("The material template of a coloured piece.")
        .StoredField("GrayPuzzleMatTemp", &PartPictureShowUtil::GrayPuzzleMatTemp)
        .Doc("The material template of a grey piece.")
        .StoredField("IsGray", &PartPictureShowUtil::IsGray)
        .Doc("Whether the piece shows through the grey template, and its own cache of materials.")
        .StoredField("FixSourceSize", &PartPictureShowUtil::FixSourceSize)
        .Doc("The picture's size, in pixels, when the frame does not lie in it; zero for the reference size.")
        .StoredField("FixStandardFrameSize", &PartPictureShowUtil::FixStandardFrameSize)
        .Doc("The standard frame size, in pixels; zero for the reference one.")
        .Field("_Width", &PartPictureShowUtil::_Width)
        .Doc("The piece's half width, as a share of the picture's width.")
        .Field("_Heigth", &PartPictureShowUtil::_Heigth)
        .Doc("The piece's half height, as a share of the picture's height.")
        .Field("_PuzzlePos", &PartPictureShowUtil::_PuzzlePos)
        .Doc("The piece's centre in the picture, in shares of its size from the bottom left.")
        .Field("_PuzzleRotate", &PartPictureShowUtil::_PuzzleRotate)
        .Doc("The piece's turn, in degrees.")
        .StoredField("_IsFrameKeepUp", &PartPictureShowUtil::_IsFrameKeepUp)
        .Doc("The frame stays upright while the window turns.")
        .StoredField("_IsFrameKeepStandardSize", &PartPictureShowUtil::_IsFrameKeepStandardSize)
        .Doc("The frame is scaled to the standard frame size.")
        .StoredField("_IsFrameInPicture", &PartPictureShowUtil::_IsFrameInPicture)
        .Doc("The frame stands where the piece lies in its parent's rectangle, which stands for the picture.")
        .Constant("SpriteRootPath", SpriteRootPath)
        .Doc("Where a piece's picture comes from: \"{0}\" is the picture's id.")
        .Static("ClearCatch", &ClearCatch)
        .Doc("Destroys the cached materials, and gives the pictures back.")
        .Method("SetDetailData", &PartPictureShowUtil::SetDetailData)
        .Doc(
            "Shows piece (w, h, x, y, r) of picture `buildid` in the raw image of `imageData`. The frame is laid out "
            "at once; a picture that is not loaded yet shows when it comes, unless another has been asked for "
            "meanwhile.",
            {"imageData", "w", "h", "x", "y", "r", "buildid"})
        .Method("SetFrameShowStyle", &PartPictureShowUtil::SetFrameShowStyle)
        .Doc("Lays the frame out again; the window stays as it is.",
             {"isFrameKeepUp", "isFrameKeepStandardSize", "isFrameInPicture"})
        .Method("GenMaterial", &PartPictureShowUtil::GenMaterial)
        .Doc("A copy of the template that `IsGray` picks, showing `tex`, which the cache keeps under `path`.",
             {"path", "tex"})
        .Method("GetPuzzleImgSize", &PartPictureShowUtil::GetPuzzleImgSize)
        .Doc(
            "The picture's size, in pixels: the parent's when the frame lies in it, else `FixSourceSize` or the "
            "reference size.")
        .Method("GetPuzzleStandardSize", &PartPictureShowUtil::GetPuzzleStandardSize)
        .Doc("The standard frame size, in pixels: `FixStandardFrameSize`, or the reference one.");
}

KILN_CLASS(PartPictureShowUtil, Behaviour);

}  // namespace zib
