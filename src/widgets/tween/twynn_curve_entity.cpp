/*
 * Fills an image from its present amount to full, eased by a curve drawn at random from the stored
 * list. `SetConfig` sets the seconds that the next `StartPlay` uses, and `Reset` stops the held
 * tween and empties the image for another round.
 */
#include "widgets/tween/twynn_curve_entity.h"

#include "platform/base/math/random.h"
#include "platform/reflect/class.h"
#include "platform/tween/graphic_tweens.h"

namespace zib {

void TwynnCurveEntity::StartPlay() {
    const auto image = FindImage();
    // Without an image, a curve or the one supported kind nothing starts. The check for an empty
    // list must stay ahead of the draw, which needs at least one index.
    if (twynnType != ObjTwynnType::eImageFillAmount || !image || curves.empty()) return;
    // The count is the exclusive upper bound: three curves give 0, 1 or 2.
    const kiln::Curve& curve = curves[kiln::Random::Shared().NextInt(0, std::ssize(curves))];
    tweener = kiln::TweenFillAmount(*image, 1, playTime).SetEase(curve);
}

void TwynnCurveEntity::Reset() {
    // Killed before the write below, so that the tween cannot raise the amount again.
    tweener.Kill();
    if (const auto image = FindImage()) image->SetFillAmount(0);
}

void TwynnCurveEntity::Describe(kiln::Class<TwynnCurveEntity>& type) {
    type.Summary("Fills an image along one of several curves, picked at random, so that no two waits look alike.")
        .StoredField("curves", &TwynnCurveEntity::curves)
        .Doc("The curves of the fill, from time 0 to 1 to the fill amount; one is picked at random for each fill.")
        .StoredField("obj", &TwynnCurveEntity::obj)
        .Doc("The object whose image is filled.")
        .StoredField("twynnType", &TwynnCurveEntity::twynnType)
        .Doc("What the curve drives: an `ObjTwynnType`.")
        .StoredField("playTime", &TwynnCurveEntity::playTime)
        .Doc("Seconds of a fill.")
        .Method("SetConfig", &TwynnCurveEntity::SetConfig)
        .Doc("Sets the seconds of a fill.", {"twynnTime"})
        .Method("StartPlay", &TwynnCurveEntity::StartPlay)
        .Doc("A fill that is running goes on.")
        .Method("Reset", &TwynnCurveEntity::Reset)
        .Doc("Stops the latest fill, and empties the image.")
        .Method("GetCurve", &TwynnCurveEntity::GetCurve)
        .Doc("The curves of the fill.");
}

KILN_CLASS(TwynnCurveEntity, kiln::Behaviour);
KILN_ENUM(ObjTwynnType, eImageFillAmount);
KILN_ENUM_SUMMARY(ObjTwynnType, "What a curve fill drives.",
                  "eImageFillAmount: The fill amount of the object's image, from where it is to full.");

}  // namespace zib
