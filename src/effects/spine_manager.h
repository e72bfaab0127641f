#pragma once

#include <optional>
#include <string>

#include "platform/scene/game_object.h"

namespace zib {

/// Plays, mixes, skins and flips the skeleton of a scene object: one in the world (SA) or one in a canvas (SG).
/// Scripts also see these as methods of scene objects.
///
/// A bad argument is logged and nothing happens; an object without a skeleton that is ready is passed over in silence.
/// An unknown animation or skin throws. A looping animation never calls `completeCB`.
class SpineManager {
public:
    using Name = const std::string&;

    static void Describe(kiln::Class<SpineManager>& type);

    // On the object itself. A play starts from the setup pose and shows at once. `eventCB` runs at most once, but its
    // handler stays until the skeleton gets other data, and logs an error for every event of another name. It listens
    // only after the play's first step of 0.01 s, so the event must be keyed later than that.
    static void Spine_SA_PlayAnimation(kiln::GameObject* go, Name animationName, int trackIndex, bool bLoop,
                                       float mixDuration, const kiln::Action& completeCB = {});
    static void Spine_SA_PlayAnimationWithEvent(kiln::GameObject* go, Name animationName, Name eventName,
                                                int trackIndex, bool bLoop, float mixDuration,
                                                const kiln::Action& eventCB, const kiln::Action& completeCB = {});
    static void Spine_SA_DoFlipX(kiln::GameObject* go, bool bFlip);
    static void Spine_SA_DoFlipY(kiln::GameObject* go, bool bFlip);
    static void Spine_SG_PlayAnimationWithEvent(kiln::GameObject* go, Name animationName, Name eventName,
                                                int trackIndex, bool bLoop, float mixDuration,
                                                const kiln::Action& eventCB, const kiln::Action& completeCB = {});
    static void Spine_SG_DoFlipX(kiln::GameObject* go, bool bFlip);
    static void Spine_SG_DoFlipY(kiln::GameObject* go, bool bFlip);
    /// Loads other data into the skeleton; without an owner, for the owner "error".
    static void Spine_SG_DoRealodSpineData(kiln::GameObject* go, const std::string& resourcePath,
                                           const std::optional<std::string>& ownerId);

    // On the object or the first of its active descendants that has a skeleton.
    static void Spine_SG_PlayAnimation(kiln::GameObject* go, Name animationName, int trackIndex, bool bLoop,
                                       float mixDuration, const kiln::Action& completeCB = {});
    /// Holds for every skeleton that has the same data.
    static void Spine_SG_SetMixAnimation(kiln::GameObject* go, Name fromAnimName, Name toAnimName, float mixDuration);
    /// Mixes over from the track's animation.
    static void Spine_SG_PlayMixAnimation(kiln::GameObject* go, Name animationName, int trackIndex, bool bLoop,
                                          const kiln::Action& completeCB = {});
    static void Spine_SG_SetSkin(kiln::GameObject* go, Name skinName);
};

}  // namespace zib
