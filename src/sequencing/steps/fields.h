#pragma once

#include <optional>
#include <string>

#include "platform/base/math/curve.h"
#include "platform/base/math/math.h"
#include "platform/reflect/class.h"
#include "platform/timeline/playable.h"
#include "platform/tween/ease.h"

// The authoring fields that many step kinds share, as records that a kind's settings derive from. Each describes its
// fields into the kind's class; the kind's own `Describe` calls it first:
//
//     struct SpawnFxSettings : SpawnFields {
//         template <class T> static void Describe(kiln::Class<T>& type) {
//             SpawnFields::Describe(type);
//             type.Stored("NeedCachFxID", &SpawnFxSettings::NeedCachFxID);
//         }
//         bool NeedCachFxID = false;
//     };

namespace zib {

/// The engine layer given to a spawned effect and all its children; 0 leaves the template's own layers. A record of
/// its own so that the authoring tool can offer a picker.
struct CustomLayerField {
    static void Describe(kiln::Class<CustomLayerField>& type);

    int32_t _layer = 0;
};

/// The object a step acts on. The shape resolves it: `Bound()` is the authored object.
struct BindObjectField {
    template <class T>
    static void Describe(kiln::Class<T>& type) {
        type.Stored("BindObject", &BindObjectField::BindObject)
            .Doc("The object the step acts on: a name of the timeline's `m_ExpLst`.");
    }

    kiln::ExposedReference BindObject;
};

/// The object a step acts on or spawns under, and a slash-separated path of a child of it. The shape resolves both:
/// `Bound()` is the authored object, or after `ResolveObjPath()` the child found on the current play.
struct BindFields : BindObjectField {
    template <class T>
    static void Describe(kiln::Class<T>& type) {
        BindObjectField::Describe(type);
        type.Stored("ObjPath", &BindFields::ObjPath).Doc("A child of the bound object to act on instead, by its path.");
    }

    std::string ObjPath;
};

/// A skeleton animation to play: its name, the track it plays on, whether it loops, and the seconds over which it
/// mixes in from the one before.
struct SkeletonAnimationFields {
    template <class T>
    static void Describe(kiln::Class<T>& type) {
        using S = SkeletonAnimationFields;
        type.Stored("AnimationName", &S::AnimationName)
            .Doc("The skeleton's animation to play.")
            .Stored("TrackIndex", &S::TrackIndex)
            .Doc("The skeleton's track that plays it.")
            .Stored("IsLoop", &S::IsLoop)
            .Doc("The animation starts again at its end.")
            .Stored("MixDuration", &S::MixDuration)
            .Doc("The seconds over which it mixes in from the animation before.");
    }

    std::string AnimationName;
    int32_t TrackIndex = 0;
    bool IsLoop = false;
    float MixDuration = 0;
};

/// What the effect spawn routine loads, and where: `FxPath` under the bound object with this offset, turn, scale and
/// layer. With `AutoDestroy` the step's undo unloads what its play spawned.
struct SpawnFields : BindFields {
    template <class T>
    static void Describe(kiln::Class<T>& type) {
        BindFields::Describe(type);
        type.Stored("FxPath", &SpawnFields::FxPath)
            .Doc("The effect's template, by asset path.")
            .Stored("PosOffset", &SpawnFields::PosOffset)
            .Doc("From the bound object.")
            .Stored("Rotation", &SpawnFields::Rotation)
            .Doc("Euler angles in degrees.")
            .Stored("Scale", &SpawnFields::Scale)
            .Doc("The effect's local scale.")
            .Stored("Layer", &SpawnFields::Layer)
            .Doc("The engine layer given to the effect and its children; 0 keeps the template's.")
            .Stored("AutoDestroy", &SpawnFields::AutoDestroy)
            .Doc("The step's undo unloads what its play spawned.");
    }

    std::string FxPath;
    kiln::Vector3 PosOffset{};
    /// Euler angles in degrees.
    kiln::Vector3 Rotation{};
    kiln::Vector3 Scale{1, 1, 1};
    CustomLayerField Layer;
    bool AutoDestroy = true;
};

/// How a tween eases: a curve with keys replaces the ease; an unset ease becomes linear when the behaviour is made.
struct EaseFields {
    template <class T>
    static void Describe(kiln::Class<T>& type) {
        type.Stored("Curve", &EaseFields::Curve)
            .Doc("A curve with keys replaces the ease; its time is stretched over the clip.")
            .Stored("EaseMode", &EaseFields::EaseMode)
            .Doc("Unset eases linearly.");
    }

    std::optional<kiln::Curve> Curve;
    kiln::Ease EaseMode = kiln::Ease::Unset;
};

/// An easing, and whether the tween's undo puts the start value back.
struct TweenFields : EaseFields {
    template <class T>
    static void Describe(kiln::Class<T>& type) {
        EaseFields::Describe(type);
        type.Stored("RestorValue", &TweenFields::RestorValue).Doc("The step's undo puts the start value back.");
    }

    bool RestorValue = false;
};

}  // namespace zib
