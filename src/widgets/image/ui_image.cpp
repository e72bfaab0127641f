/*
 * Lets a script drive an image through properties and commands. A path goes to ShowMaterial or
 * ShowSprite, which skips what is already settled, empties the other slot unless both may be set,
 * and has KeyedBinders load the asset. When the load reports back, the path is recorded, the size
 * fitted and the click outline renewed. matPath and imgPath thus name what was applied, while
 * KeyedBinders answers for what was last requested. Commands go to OnCommand, which sets a value
 * at once, or starts a tween or a moving routine.
 */
#include "widgets/image/ui_image.h"

#include "platform/reflect/class.h"
#include "platform/render/material.h"
#include "platform/toolkit/events/polygon_shape.h"
#include "platform/toolkit/graphics/mask.h"
#include "platform/tween/graphic_tweens.h"
#include "ui/keyed_binders.h"
#include "widgets/book/hand_book_auto_flip.h"
#include "widgets/image/polygon_click.h"
#include "widgets/tween/tween_properties.h"

namespace zib {
namespace {

constexpr std::string_view kFillPercentage = "_Fillpercentage";
// How near, in local units, the image must come to an end of its CircleMove to turn round.
constexpr float kTurningDistance = 0.01f;

}  // namespace

using kiln::Tween;
using kiln::Vector2;
using kiln::Vector3;

void UIImage::OnEnable() {
    Image::OnEnable();
    // With the paths forgotten, the next property loads its asset even if it names the same path
    // as before.
    ForgetPaths();
    const auto mask = GetComponent<kiln::Mask>();
    // A mask that does not show its own graphic cannot appear as a white box, so it may stay
    // enabled while blank.
    const bool onlyMasks = mask && !mask->ShowMaskGraphic();
    const bool isBlank = !GetSprite() && GetMaterial() == DefaultMaterial() && GetColor() == kiln::Color::White();
    if (isBlank && !onlyMasks) SetEnabled(false);
}

void UIImage::OnDisable() {
    Image::OnDisable();
    // Ends the run of the radial fill that RefreshProgress started.
    m_Tweener.Kill();
}

bool UIImage::HitTest(Vector2 screenPoint, const kiln::Camera* camera) {
    const auto polygon = GetComponent<kiln::PolygonShape>();
    // An enabled polygon replaces the rectangle test altogether; a point inside the image but
    // outside the outline is a miss.
    if (polygon && polygon->Enabled()) return polygon->ContainsScreenPoint(screenPoint, camera);
    return Image::HitTest(screenPoint, camera);
}

void UIImage::OnPropertyChange(PropertyObject& obj) {
    using enum DynamicPropertyType;
    switch (obj.PropertyType) {
        case Material: return ShowMaterial(PathOf(obj));
        case Sprite: return ShowSprite(PathOf(obj));
        case Color: return SetColor(ColorOf(obj));
        case TweenSize: return ApplyTweenSize(GetRectTransform(), V3Of(obj));
        case TweenAnchorPos: return ApplyTweenAnchorPos(GetRectTransform(), V4Of(obj));
        case FillAmount: return SetFillAmount(NumberOf(obj));
        case ImgType: return SetImageType(kiln::ImageType(IntegerOf(obj)));
        default: return;
    }
}

void UIImage::ForgetPaths() {
    matPath.clear();
    imgPath.clear();
}

bool UIImage::IsSettledOn(KeyInfoType slot, const std::string& shown, const std::string& path) const {
    // Both conditions are needed. If A is shown while B is loading, a new wish for A must still go
    // through, or B would arrive later and replace it.
    return path == shown && KeyedBinders::IsLatestRequest(GetGameObject(), slot, path);
}

void UIImage::ClearMaterial() {
    SetMaterial(nullptr);
    matPath.clear();
    // With the request emptied too, a load still under way is no longer the latest when it ends,
    // and UpdatePolygon ignores it.
    if (const auto requests = GetComponent<KeyInfo>()) requests->SetKeyValue("", KeyInfoType::Material);
}

void UIImage::ClearSprite() {
    SetSprite(nullptr);
    imgPath.clear();
    if (const auto requests = GetComponent<KeyInfo>()) requests->SetKeyValue("", KeyInfoType::Sprite);
}

void UIImage::ShowMaterial(const std::string& path) {
    // An empty path is ignored; it does not clear the material.
    if (path.empty() || IsSettledOn(KeyInfoType::Material, matPath, path)) return;
    // The sprite goes when the material is requested, not when it arrives.
    if (!MatAndSprite) ClearSprite();
    const auto onLoaded = [path](UIImage& self, bool applied) {
        // Recorded only when the material was really applied, so that asking again for a path that
        // failed is not taken as settled.
        if (applied) self.matPath = path;
        self.UpdatePolygon(KeyInfoType::Material, path);
    };
    KeyedBinders::LoadMaterial(*this, path, OwnerId(), kiln::Bind(this, onLoaded));
}

void UIImage::ShowSprite(const std::string& path) {
    if (path.empty() || IsSettledOn(KeyInfoType::Sprite, imgPath, path)) return;
    if (!MatAndSprite) ClearMaterial();
    const auto onLoaded = [path](UIImage& self, bool applied) {
        if (applied) {
            self.imgPath = path;
            // The fit component goes before AutoNativeSize, since both set the size and the native
            // one would undo the fitting.
            if (const auto imgFit = self.GetComponent<UIImageFit>()) {
                imgFit->AdaptImgSize();
            } else if (self.AutoNativeSize) {
                self.SetNativeSize();
            }
        }
        self.UpdatePolygon(KeyInfoType::Sprite, path);
    };
    KeyedBinders::LoadSprite(*this, path, OwnerId(), kiln::Bind(this, onLoaded));
}

void UIImage::UpdatePolygon(KeyInfoType slot, const std::string& path) {
    const auto polygon = GetComponent<kiln::PolygonShape>();
    // Loads can end in another order than they were asked for; an outdated one must not put its
    // outline over the newer picture's. Sprite and material share this one collider, so with
    // MatAndSprite the last to report decides.
    if (!polygon || !KeyedBinders::IsLatestRequest(GetGameObject(), slot, path)) return;
    PolygonClick::PolygonUtil::SetPolygon(*polygon, path, OwnerId());
}

void UIImage::OnCommand(UIImageCMDType command, const CommandArguments& arguments) {
    using enum UIImageCMDType;
    switch (command) {
        case NativeSize: return SetNativeSize();
        case ChangeColorAlpha: return SetColor(GetColor().WithAlpha(arguments.Number(1)));
        case CircleProgress: return SetCircleProgress(arguments.Number(1), arguments.Text(2));
        case SetClickState: return SetRaycastTarget(arguments.Flag(1));
        case CircleMove: return StartCircleMove(arguments);
        case StopCircleMove: return m_CircleMoveRoutine.Stop();
        case SetSlicedType: return SetImageType(kiln::ImageType::Sliced);
        case FillAmount: return RunFill(arguments.Number(1), arguments.Number(2), arguments.Number(3));
        case TimeOut:
            Tween::KillAllOf(this);
            // The fill starts from where it stands, as no starting value is set first.
            kiln::TweenFillAmount(*this, 0, arguments.Number(1));
            return;
        case Gray:
            if (!arguments.IsTrueText(2)) return ClearMaterial();
            // No callback is passed, so matPath and the click outline stay as they were.
            return KeyedBinders::LoadMaterial(*this, arguments.Text(1), OwnerId());
        case Flip:
            if (const auto book = GetComponent<HandBookAutoFlip>()) book->FlipRightPage();
            return;
        case CircleRefreshProgress:
            if (!GetMaterial()) return;
            // The start is read back from the material, so a run that is interrupted goes on from
            // the value it had reached.
            return RefreshProgress(GetMaterial()->GetFloat(kFillPercentage), arguments.Number(1), arguments.Number(2),
                                   arguments.Flag(3));
    }
    // Every case above returns, so only numbers without a command of their own get here.
    RunColorTween(arguments);
}

void UIImage::SetCircleProgress(float progress, const std::string& materialPath) {
    if (materialPath.empty()) return SetFillPercentage(progress);
    // The fill is a value of the material, and the load may swap the material; set earlier, it
    // would be lost with the old one. It is set even when the new material was not applied.
    const auto onLoaded = [progress](UIImage& self, bool /*applied*/) { self.SetFillPercentage(progress); };
    KeyedBinders::LoadMaterial(*this, materialPath, OwnerId(), kiln::Bind(this, onLoaded));
}

void UIImage::SetFillPercentage(float progress) {
    if (const auto material = GetMaterial()) material->SetFloat(kFillPercentage, progress);
}

void UIImage::RefreshProgress(float current, float target, float duration, bool reset) {
    const auto show = [reset](UIImage& self, float value) { self.SetFillPercentage(reset && value >= 1 ? 0 : value); };
    m_Tweener.Kill();
    // From 0.3 with a target of 0.8 it runs to 0.8; from 0.8 with a target of 0.3 it runs up to 1,
    // which shows as 0 with reset. The earlier run is killed first, or both would write the same
    // value.
    m_Tweener = TweenLinearly(current, current > target ? 1 : target, duration, kiln::Bind(this, show));
}

void UIImage::RunFill(float from, float to, float duration) {
    Tween::KillAllOf(this);
    // The running tweens have been stopped by now, even though a negative end leaves the fill as
    // it is.
    if (to < 0) return;
    // Written as a negation so that a duration that is not a number also sets the end at once.
    if (!(duration > 0)) return SetFillAmount(to);
    if (from >= 0) SetFillAmount(from);
    kiln::TweenFillAmount(*this, to, duration);
}

void UIImage::RunColorTween(const CommandArguments& arguments) {
    const auto colorAt = [&](int index) {
        return kiln::Color::Parse(arguments.Text(index)).value_or(kiln::Color::Clear());
    };
    SetColor(colorAt(1));
    kiln::TweenColor(*this, colorAt(2), arguments.Number(3)).SetEase(kiln::Ease::Linear);
}

void UIImage::StartCircleMove(const CommandArguments& arguments) {
    // Both ends are measured from the present place: at x 100, arguments of -20 and 30 give ends
    // at 80 and 130. A second command during a move therefore measures from wherever the image has
    // got to.
    m_StartPoint = GetTransform().LocalPosition() + Vector3(arguments.Number(1), 0, 0);
    m_EndPoint = GetTransform().LocalPosition() + Vector3(arguments.Number(2), 0, 0);
    m_Speed = arguments.Number(3);
    // Two routines at once would both move the image, so the old one stops first.
    m_CircleMoveRoutine.Stop();
    m_CircleMoveRoutine = StartRoutine(MoveBackAndForth());
}

kiln::Routine UIImage::MoveBackAndForth() {
    // The loop has no end of its own; it runs until the routine is stopped. The first way leads to
    // m_EndPoint.
    for (Vector3 target = m_EndPoint;;) {
        const Vector3 position = GetTransform().LocalPosition();
        // The target is a copy of one of the two ends, so comparing it exactly tells which one was
        // reached.
        if (glm::distance(position, target) < kTurningDistance)
            target = target == m_StartPoint ? m_EndPoint : m_StartPoint;
        // The step is speed times frame time, so the pace does not depend on the frame rate, and
        // MoveTowards does not go past the target.
        GetTransform().SetLocalPosition(kiln::MoveTowards(position, target, m_Speed * kiln::Time::Delta()));
        co_await kiln::NextFrame();
    }
}

void UIImageFit::AdaptImgSize() {
    const auto img = GetComponent<UIImage>();
    if (!img || !img->GetSprite()) return;
    const Vector2 size = img->GetSprite()->GetRect().Size();
    // Both sides must be smaller than the box; a sprite that equals it on one side takes the path
    // below.
    if (size.x < defSize.x && size.y < defSize.y) return img->SetNativeSize();
    // The sprite's longer side gets the box's length on that axis and the other keeps the
    // proportion: in a box of 100 by 100, a sprite of 400 by 200 becomes 100 by 50. A square
    // sprite goes by the height.
    tmpSize = size.x > size.y ? Vector2(defSize.x, defSize.x / size.x * size.y)
                              : Vector2(defSize.y / size.y * size.x, defSize.y);
    GetRectTransform().SetSizeDelta(tmpSize);
}

void UIImage::Describe(kiln::Class<UIImage>& type) {
    type.Summary(
        "An image whose sprite and material a script names by path. One that would show only a white box switches "
        "itself off until something has been loaded into it. A `UIImageFit` or a `PolygonShape` on its object follows "
        "what it loads.");
    DescribeBinding(type)
        .StoredField("MatAndSprite", &UIImage::MatAndSprite)
        .Doc("Otherwise setting either clears the other.")
        .StoredField("AutoNativeSize", &UIImage::AutoNativeSize)
        .Doc("Gives the image its sprite's own size whenever a sprite has loaded.")
        .Method("RefreshProgress", &UIImage::RefreshProgress)
        .Doc(
            "Runs the material's radial fill to `target`, or to the full circle when that lies behind. With `reset` a "
            "full circle shows as an empty one.",
            {"current", "target", "duration", "reset"});
}

void UIImageFit::Describe(kiln::Class<UIImageFit>& type) {
    type.Summary("Shrinks the sprites that the `UIImage` on its object loads to fit a box.")
        .StoredField("defSize", &UIImageFit::defSize)
        .Doc("The box that large sprites shrink to fit, in UI units.")
        .Field("tmpSize", &UIImageFit::tmpSize)
        .Doc("The size that it last gave a sprite too large for the box.")
        .Method("AdaptImgSize", &UIImageFit::AdaptImgSize)
        .Doc("Fits the image to its sprite: its own size when it fits the box, else shrunk into the box.");
}

KILN_CLASS(UIImage, kiln::Image);
KILN_CLASS(UIImageFit, kiln::Behaviour);
KILN_ENUM(UIImageCMDType, NativeSize, TimeOut, Gray, Flip, ChangeColorAlpha, CircleProgress, CircleRefreshProgress,
          SetClickState, CircleMove, StopCircleMove, SetSlicedType, FillAmount);
// The texts after the first describe one command each, in the order of the list above; a change to
// a case in OnCommand needs its text changed here too.
KILN_ENUM_SUMMARY(
    UIImageCMDType,
    "The commands that an image takes, each reading its arguments from `LuaCommandStack.Stack` from 1. Any other "
    "number sets the colour of argument 1 and tweens it linearly to that of argument 2 over argument 3 seconds "
    "(colours "
    "as \"#RRGGBB\", \"#RRGGBBAA\" or a name; clear when they do not parse).",
    "NativeSize: Sizes the image to its sprite's own size; no arguments.",
    "TimeOut: Stops the image's tweens and empties its fill over argument 1 seconds, as a count-down ring does.",
    "Gray: With argument 2 the text \"true\", loads the material at the path of argument 1 (such as \"UI/Grey.mat\"); "
    "otherwise removes the image's material.",
    "Flip: Turns the right-hand page of the `HandBookAutoFlip` on the image's object; nothing without one. No "
    "arguments; the object must be shown.",
    "ChangeColorAlpha: Sets the alpha of the image's colour to argument 1, from 0 to 1.",
    "CircleProgress: Sets the radial fill of the image's material to argument 1, from 0 to 1; with a path in argument "
    "2, loads that material first and then sets it.",
    "CircleRefreshProgress: Runs the radial fill linearly from where it stands to argument 1 over argument 2 seconds, "
    "round through the full circle when that lies behind; with argument 3 true a full circle shows empty. Nothing "
    "without a material.",
    "SetClickState: Whether the image takes touches, from the flag of argument 1.",
    "CircleMove: Moves the image back and forth across, between its place plus argument 1 and its place plus argument "
    "2, at argument 3 units a second, until `StopCircleMove`. The object must be shown.",
    "StopCircleMove: Stops the back and forth of `CircleMove` where the image stands; no arguments.",
    "SetSlicedType: Makes the image draw its sprite sliced, corners kept and the middle stretched; no arguments.",
    "FillAmount: Stops the image's tweens and tweens its fill from argument 1 (negative: from where it stands) to "
    "argument 2 over argument 3 seconds; no seconds sets argument 2 at once, a negative end changes nothing.");

}  // namespace zib
