/*
 * Shows one piece of a large picture by scaling, moving and turning the whole picture behind a
 * shader's cut-out. `SetDetailData` is the way in: it takes the sprite from a process-wide cache
 * or asks for the texture, then lays the piece out without waiting for it. The layout first resets
 * the pose and gives the shader its numbers, then fits the picture to the frame. A texture that
 * arrives later changes just the sprite, because the layout does not depend on it.
 */
#include "widgets/jigsaw/part_picture_show_drag_util.h"

#include "platform/base/immortal.h"
#include "platform/base/log.h"
#include "platform/reflect/class.h"
#include "platform/scene/game_object.h"
#include "resources/resource_manager.h"

namespace zib {

using namespace kiln;

namespace {

/// One sprite for each picture, for the whole process.
OrderedMap<std::string, Ref<Sprite>>& TextureCatch() {
    // An entry is added when a picture first arrives, and later pieces of the same picture then
    // skip the loading.
    return Immortal<OrderedMap<std::string, Ref<Sprite>>>();
}

/// `SourcesSizeData` is the default scale in these units.
constexpr float kScaleToSource = 10.24f;

}  // namespace

void PartPictureShowDragUtil::SetDetailData(const Handle<GameObject>& imageData, float w, float h, float x, float y,
                                            float r, int buildid) {
    // The object and the requested path are set before the sprite is looked for, because
    // `ShowSprite` and the loading callback rely on them.
    _ShorceImage = imageData;
    const std::string path = Format(SpriteRootPath, buildid);
    m_RequestedPath = path;
    if (const auto cached = TextureCatch().find(path); cached != TextureCatch().end()) {
        ShowSprite(cached->second);
    } else {
        ResourceManager::Instance().GetAsset<Texture2D>(
            path, Value(Handle<Object>(this)),
            [self = Handle<PartPictureShowDragUtil>(this), path](const Ref<Texture2D>& texture) {
                // A failed load leaves the sprite as it was and adds nothing to the cache, so the
                // next call for this picture asks again.
                if (!texture) return;
                const Rect whole{0, 0, texture->Size().x, texture->Size().y};
                // Two pieces may ask for the same picture before it arrives. `try_emplace` keeps
                // the first sprite, and both pieces then show that one. The sprite is stored even
                // if this piece has gone.
                const Ref<Sprite>& sprite =
                    TextureCatch().try_emplace(path, Sprite::Create(texture, whole)).first->second;
                // Late, and for a piece that is gone or shows another picture by now.
                if (self && self->m_RequestedPath == path) self->ShowSprite(sprite);
            });
    }
    _Width = w;
    _Heigth = h;
    _PuzzlePos = {x, y};
    _PuzzleRotate = r;
    if (!_ShorceImage || !_ShorceImage->FindRectTransform()) return;
    // `SetToCenter` divides by both numbers, so zero must not get through; written this way, the
    // test also turns away NaN. The numbers are halves, hence the doubled values in the message.
    if (!(w > 0 && h > 0)) return Log::Error("{0}: a jigsaw piece of {1} by {2} cannot be shown", Name(), 2 * w, 2 * h);
    SetShaderData();
    SetToCenter();
}

void PartPictureShowDragUtil::ShowSprite(const Ref<Sprite>& sprite) {
    const Handle<SpriteRenderer> renderer = _ShorceImage ? _ShorceImage->GetComponent<SpriteRenderer>() : nullptr;
    if (renderer) renderer->sprite = sprite;
}

// Both moves keep the world pose. In between, the picture is a sibling of this object, so `change`
// sees its anchored position relative to the common parent. The picture must have a
// `RectTransform`, which `SetDetailData` checks first.
template <class Change>
void PartPictureShowDragUtil::WithPictureAside(Change change) {
    Transform& picture = _ShorceImage->GetTransform();
    picture.SetParent(GetTransform().Parent(), true);
    change(*_ShorceImage->FindRectTransform());
    picture.SetParent(&GetTransform(), true);
}

void PartPictureShowDragUtil::SetShaderData() {
    // Clears the turn before the picture is placed, so that a piece set twice does not start from
    // an old angle.
    GetTransform().SetLocalEulerAngles({});
    WithPictureAside([](RectTransform& picture) { picture.SetAnchoredPosition({}); });
    if (const Handle<SpriteRenderer> renderer = _ShorceImage->GetComponent<SpriteRenderer>()) {
        // The numbers belong to this renderer, so pieces that share a cached sprite can still show
        // different cut-outs.
        PropertyBlock& properties = renderer->Properties();
        properties.SetFloat("_Width", _Width);
        properties.SetFloat("_Heigth", _Heigth);
        properties.SetFloat("_Rotate", _PuzzleRotate);
        properties.SetVector("_Center", {_PuzzlePos, 0, 0});
        properties.SetFloat("_IsSetGray", 0);
    }
}

void PartPictureShowDragUtil::SetToCenter() {
    SourcesSizeData = DefaultScale * kScaleToSource;
    // The scale that makes the piece fill the frame. With the default fields, the width gives 192
    // / (2 * 0.05 * 860.16), about 2.232. Times 84 that is a local scale of 187.5, so the picture
    // is 1920 wide and the piece, a tenth of it, 192.
    const Vector2 scale(StandardWidth / (2 * _Width * SourcesSizeData.x),
                        StandardHeight / (2 * _Heigth * SourcesSizeData.y));
    RectTransform& picture = *_ShorceImage->FindRectTransform();
    picture.SetLocalScale({scale * DefaultScale, 0});
    // Shifts the picture by the distance from the piece's centre to its own. In the same example,
    // a piece at x = 0.25 moves it by 0.25 * 1920 = 480 to the right. This has to come before the
    // turn, which needs the piece's centre on the pivot.
    picture.SetAnchoredPosition3D({scale * (Vector2(0.5f) - _PuzzlePos) * SourcesSizeData, 0});
    // Turned about this component's pivot.
    WithPictureAside([&](RectTransform&) { GetTransform().SetLocalEulerAngles({0, 0, -_PuzzleRotate}); });
    // Going back to zero carries the picture along. For a turn of 30, this object went to -30
    // while the picture stood still, and the way back turns the picture by +30 about the pivot,
    // leaving this object itself unturned.
    GetTransform().SetLocalEulerAngles({});
}

void PartPictureShowDragUtil::Describe(Class<PartPictureShowDragUtil>& type) {
    type.Summary(
            "A jigsaw piece as a sprite of the whole picture, whose shader keeps only the piece: it gets the piece's "
            "numbers as \"_Width\", \"_Heigth\", \"_Rotate\" and \"_Center\". The picture is scaled so that the piece "
            "fills a standard frame, and placed so that the piece's centre lies on this component, turned about it.")
        .StoredField("_ShorceImage", &PartPictureShowDragUtil::_ShorceImage)
        .Doc("The object whose sprite renderer shows the picture.")
        .Field("_Width", &PartPictureShowDragUtil::_Width)
        .Doc("The piece's half width, as a share of the picture's width.")
        .Field("_Heigth", &PartPictureShowDragUtil::_Heigth)
        .Doc("The piece's half height, as a share of the picture's height.")
        .Field("_PuzzlePos", &PartPictureShowDragUtil::_PuzzlePos)
        .Doc("The piece's centre in the picture, in shares of its size from the bottom left.")
        .Field("_PuzzleRotate", &PartPictureShowDragUtil::_PuzzleRotate)
        .Doc("The piece's turn, in degrees.")
        .StoredField("SourcesSizeData", &PartPictureShowDragUtil::SourcesSizeData)
        .Doc("The picture's size in the sprite's units; each layout sets it from `DefaultScale`.")
        .StoredField("DefaultScale", &PartPictureShowDragUtil::DefaultScale)
        .Doc("The picture's scale at which it is shown whole.")
        .StoredField("StandardWidth", &PartPictureShowDragUtil::StandardWidth)
        .Doc("The width of the frame that the piece fills.")
        .StoredField("StandardHeight", &PartPictureShowDragUtil::StandardHeight)
        .Doc("The height of the frame that the piece fills.")
        .Constant("SpriteRootPath", SpriteRootPath)
        .Doc("Where a piece's picture comes from: \"{0}\" is the picture's id.")
        .Method("SetDetailData", &PartPictureShowDragUtil::SetDetailData)
        .Doc("Shows piece (w, h, x, y, r) of picture `buildid` on the sprite renderer of `imageData`.",
             {"imageData", "w", "h", "x", "y", "r", "buildid"});
}

KILN_CLASS(PartPictureShowDragUtil, Behaviour);

}  // namespace zib
