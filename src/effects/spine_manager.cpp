/*
 * Each operation runs a chain of checks on its arguments that ends in a ready skeleton host or in
 * null, and acts only on a host. The SA methods look for a `SkeletonAnimation` on the object
 * itself; the SG methods look for a `SkeletonGraphic`, on the object alone for flips and event
 * plays, and also below it for skins, mixes and plain plays. Plays that start afresh share one
 * helper, which resets the pose, replaces the track's entry and takes a small first step. Nothing
 * is stored here between calls: what lasts is on the skeleton, its player or its data asset.
 */
#include "effects/spine_manager.h"

#include "core/log/debugger.h"
#include "platform/reflect/class.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "ui/keyed_binders.h"

namespace zib {

using namespace kiln;

namespace {

/// How far a play advances at once, so that its first pose shows in this frame.
constexpr float kFirstStep = 0.01f;

/// The checks of one operation, in order. The first that fails is logged, and the operation then finds no skeleton.
class Checks {
public:
    // Keeps a view and not a copy, so the text must outlive the checks. The names come from
    // `__func__`, which has static storage.
    explicit Checks(std::string_view operation) : m_Operation(operation) {}

    // Track 0 is the lowest that passes; -1 logs "trackIndex is -1 !".
    Checks& Track(int index) { return Require(index >= 0, "trackIndex is {0} !", index); }
    Checks& Named(std::string_view parameter, std::string_view name) {
        return Require(!name.empty(), "{0} is null or empty!", parameter);
    }
    // Ends a chain and tells whether every check in it held, not just this one: after a failed
    // `Track` the result is false even for an object that exists.
    bool Exists(const GameObject* go) { return Require(go != nullptr, "GameObject not exist!").m_Passed; }

    // Null unless the skeleton is ready.
    template <class T>
    SkeletonHost* On(const GameObject* go) {
        // `Exists` comes first, so a null `go` is not dereferenced. A missing component goes on to
        // `IfReady` as null and is not logged.
        return Exists(go) ? IfReady(go->GetComponent<T>().Get()) : nullptr;
    }
    SkeletonHost* OnOrBelow(const GameObject* go) {
        return Exists(go) ? IfReady(go->GetComponentInChildren<SkeletonGraphic>().Get()) : nullptr;
    }

private:
    // Null is tested before `IsReady` is called. Both cases give null, so callers need a single
    // test.
    static SkeletonHost* IfReady(SkeletonHost* host) { return host && host->IsReady() ? host : nullptr; }

    // The arguments come by reference and are formatted only when a check fails. Returning the
    // object itself lets the next check follow in the chain.
    template <class... Args>
    Checks& Require(bool holds, std::string_view complaint, const Args&... args) {
        // With track -1 and an empty animation name only the track is logged, because the second
        // check returns here.
        if (!m_Passed || holds) return *this;
        m_Passed = false;
        Debugger::LogErrorFormat("SpineManager:{0} error, {1}", m_Operation, Format(complaint, args...));
        return *this;
    }

    std::string_view m_Operation;
    // Goes from true to false at most once, and never back.
    bool m_Passed = true;
};

// Bundles the arguments of a play by reference, so it must not outlive the call that made it.
// Whatever runs later has to copy what it needs, as the event handler does with the animation
// name.
struct PlayRequest {
    const std::string& animation;
    int track;
    bool loop;
    const Action& onComplete;
};

// The callback is attached to the entry that this play returns, not to the player, so it belongs
// to this play alone. For a looping play it is dropped here.
void SetAnimation(SkeletonPlayer& player, const PlayRequest& request) {
    const Ref<TrackEntry> entry = player.SetAnimation(request.track, request.animation, request.loop);
    if (!request.loop) entry->completed.AddListener(request.onComplete);
}

// The track is emptied before the new entry is set, so there is no earlier entry on it to mix
// from. The setup pose undoes what the earlier animation left on bones that the new one does not
// move. The mix duration is written to the data asset, not to the entry, so it remains in force
// after this play.
void PlayAfresh(SkeletonHost& host, const PlayRequest& request, float mixDuration) {
    host.DataAsset()->defaultMix = mixDuration;
    host.GetSkeleton()->SetToSetupPose();
    host.Player()->ClearTrack(request.track);
    SetAnimation(*host.Player(), request);
    // The completion callback is attached by now, so an animation shorter than 0.01 s can complete
    // inside this call.
    host.Update(kFirstStep);
}

// `T` selects the kind of skeleton, which must be on the object itself. `eventCB` is taken by
// value because the handler below owns it and empties it after use.
template <class T>
void PlayWithEvent(std::string_view operation, GameObject* go, const PlayRequest& request, float mixDuration,
                   const std::string& eventName, Action eventCB) {
    SkeletonHost* const host = Checks(operation)
                                   .Track(request.track)
                                   .Named("animationName", request.animation)
                                   .Named("eventName", eventName)
                                   .On<T>(go);
    if (!host) return;
    PlayAfresh(*host, request, mixDuration);
    // The handler outlives this call, so it copies the animation name out of the request; copying
    // the view `operation` is enough, as it refers to a `__func__`. It listens on the player and
    // not on the entry, so it also hears the events of later plays.
    host->Player()->fired.AddListener([=, animation = request.animation](TrackEntry&, std::string_view fired) mutable {
        if (fired != eventName) {
            Debugger::LogErrorFormat("{0} error: Can not find eventName. aniName:{1}, eventName:{2}", operation,
                                     animation, eventName);
        } else if (const Action callback = std::exchange(eventCB, nullptr)) {
            // The stored callback is already null here, so a callback that makes the same event
            // fire again is not called a second time. Later events of the right name do nothing
            // and are not logged.
            Guarded(callback);
        }
    });
}

// The member pointer picks the axis. The scale is set and not multiplied, so a repeated flip stays
// flipped, and a scale of 2 becomes -1 or 1.
template <class T>
void Flip(std::string_view operation, GameObject* go, float Skeleton::*scale, bool flip) {
    if (SkeletonHost* const host = Checks(operation).On<T>(go)) (*host->GetSkeleton()).*scale = flip ? -1 : 1;
}

}  // namespace

// `__func__` is written in each public method, not in a shared helper, so that the log names the
// method that the script called.
void SpineManager::Spine_SA_PlayAnimation(GameObject* go, Name animationName, int trackIndex, bool bLoop,
                                          float mixDuration, const Action& completeCB) {
    auto* host = Checks(__func__).Track(trackIndex).Named("animationName", animationName).On<SkeletonAnimation>(go);
    if (host) PlayAfresh(*host, {animationName, trackIndex, bLoop, completeCB}, mixDuration);
}

// Differs from the SA play only in its search, which also goes below the object.
void SpineManager::Spine_SG_PlayAnimation(GameObject* go, Name animationName, int trackIndex, bool bLoop,
                                          float mixDuration, const Action& completeCB) {
    auto* host = Checks(__func__).Track(trackIndex).Named("animationName", animationName).OnOrBelow(go);
    if (host) PlayAfresh(*host, {animationName, trackIndex, bLoop, completeCB}, mixDuration);
}

void SpineManager::Spine_SA_PlayAnimationWithEvent(GameObject* go, Name animationName, Name eventName, int trackIndex,
                                                   bool bLoop, float mixDuration, const Action& eventCB,
                                                   const Action& completeCB) {
    const PlayRequest request{animationName, trackIndex, bLoop, completeCB};
    PlayWithEvent<SkeletonAnimation>(__func__, go, request, mixDuration, eventName, eventCB);
}

// Unlike `Spine_SG_PlayAnimation`, this does not search below the object: with the graphic on a
// child, nothing plays.
void SpineManager::Spine_SG_PlayAnimationWithEvent(GameObject* go, Name animationName, Name eventName, int trackIndex,
                                                   bool bLoop, float mixDuration, const Action& eventCB,
                                                   const Action& completeCB) {
    const PlayRequest request{animationName, trackIndex, bLoop, completeCB};
    PlayWithEvent<SkeletonGraphic>(__func__, go, request, mixDuration, eventName, eventCB);
}

// Starts nothing; it only writes the duration for this pair to the data asset.
// `Spine_SG_PlayMixAnimation` is the play that leaves the track's entry in place to mix from.
void SpineManager::Spine_SG_SetMixAnimation(GameObject* go, Name fromAnimName, Name toAnimName, float mixDuration) {
    auto* host = Checks(__func__).Named("fromAnimName", fromAnimName).Named("toAnimName", toAnimName).OnOrBelow(go);
    if (host) host->DataAsset()->SetMix(fromAnimName, toAnimName, mixDuration);
}

// Goes past `PlayAfresh` on purpose: clearing the track or resetting the pose would leave nothing
// to mix from. There is no first step either, so the new animation advances only with the next
// regular update.
void SpineManager::Spine_SG_PlayMixAnimation(GameObject* go, Name animationName, int trackIndex, bool bLoop,
                                             const Action& completeCB) {
    auto* host = Checks(__func__).Named("animationName", animationName).OnOrBelow(go);
    if (host) SetAnimation(*host->Player(), {animationName, trackIndex, bLoop, completeCB});
}

// Changes the skin alone; the tracks and the default mix are left as they are.
void SpineManager::Spine_SG_SetSkin(GameObject* go, Name skinName) {
    if (auto* host = Checks(__func__).Named("skinName", skinName).OnOrBelow(go)) host->GetSkeleton()->SetSkin(skinName);
}

void SpineManager::Spine_SA_DoFlipX(GameObject* go, bool bFlip) {
    Flip<SkeletonAnimation>(__func__, go, &Skeleton::scaleX, bFlip);
}

void SpineManager::Spine_SA_DoFlipY(GameObject* go, bool bFlip) {
    Flip<SkeletonAnimation>(__func__, go, &Skeleton::scaleY, bFlip);
}

void SpineManager::Spine_SG_DoFlipX(GameObject* go, bool bFlip) {
    Flip<SkeletonGraphic>(__func__, go, &Skeleton::scaleX, bFlip);
}

void SpineManager::Spine_SG_DoFlipY(GameObject* go, bool bFlip) {
    Flip<SkeletonGraphic>(__func__, go, &Skeleton::scaleY, bFlip);
}

// Asks only that the object exists, not that its skeleton is ready, since a skeleton may get its
// first data this way. Only a missing owner becomes "error"; an empty string is passed on as it
// is.
void SpineManager::Spine_SG_DoRealodSpineData(GameObject* go, const std::string& resourcePath,
                                              const std::optional<std::string>& ownerId) {
    if (Checks(__func__).Exists(go)) KeyedBinders::UGUISpineLoadAssetData(go, resourcePath, ownerId.value_or("error"));
}

// The parameter names in each `Doc` follow the order of the method's parameters, so the two must
// change together.
void SpineManager::Describe(Class<SpineManager>& type) {
    type.Summary(
            "Plays, mixes, skins and flips the skeleton of a scene object: one in the world (SA) or one in a canvas "
            "(SG). Scripts also see these as methods of scene objects.")
        .Extension("Spine_SA_PlayAnimation", &Spine_SA_PlayAnimation)
        .Doc(
            "Plays the animation afresh on the track of the object's `SkeletonAnimation`, from the setup pose; "
            "`mixDuration` becomes its data's default mix, and `completeCB` runs at the end of one that does not loop.",
            {"go", "animationName", "trackIndex", "bLoop", "mixDuration", "completeCB"})
        .Extension("Spine_SA_PlayAnimationWithEvent", &Spine_SA_PlayAnimationWithEvent)
        .Doc("The same, and calls `eventCB` once when the animation fires the event of that name.",
             {"go", "animationName", "eventName", "trackIndex", "bLoop", "mixDuration", "eventCB", "completeCB"})
        .Extension("Spine_SA_DoFlipX", &Spine_SA_DoFlipX)
        .Doc("Mirrors the object's world skeleton left to right, or turns it back.", {"go", "bFlip"})
        .Extension("Spine_SA_DoFlipY", &Spine_SA_DoFlipY)
        .Doc("Mirrors the object's world skeleton top to bottom, or turns it back.", {"go", "bFlip"})
        .Extension("Spine_SG_PlayAnimation", &Spine_SG_PlayAnimation)
        .Doc(
            "Plays the animation afresh on the track of the `SkeletonGraphic` on the object or below it, from the "
            "setup pose; `completeCB` runs at the end of one that does not loop.",
            {"go", "animationName", "trackIndex", "bLoop", "mixDuration", "completeCB"})
        .Extension("Spine_SG_SetMixAnimation", &Spine_SG_SetMixAnimation)
        .Doc("Holds for every skeleton that has the same data.", {"go", "fromAnimName", "toAnimName", "mixDuration"})
        .Extension("Spine_SG_PlayMixAnimation", &Spine_SG_PlayMixAnimation)
        .Doc("Mixes over from the track's animation.", {"go", "animationName", "trackIndex", "bLoop", "completeCB"})
        .Extension("Spine_SG_SetSkin", &Spine_SG_SetSkin)
        .Doc("Dresses the canvas skeleton on the object or below it in that skin; an unknown skin throws.",
             {"go", "skinName"})
        .Extension("Spine_SG_PlayAnimationWithEvent", &Spine_SG_PlayAnimationWithEvent)
        .Doc(
            "Plays the animation afresh on the object's `SkeletonGraphic`, and calls `eventCB` once when it fires the "
            "event of that name.",
            {"go", "animationName", "eventName", "trackIndex", "bLoop", "mixDuration", "eventCB", "completeCB"})
        .Extension("Spine_SG_DoFlipX", &Spine_SG_DoFlipX)
        .Doc("Mirrors the object's canvas skeleton left to right, or turns it back.", {"go", "bFlip"})
        .Extension("Spine_SG_DoFlipY", &Spine_SG_DoFlipY)
        .Doc("Mirrors the object's canvas skeleton top to bottom, or turns it back.", {"go", "bFlip"})
        .Extension("Spine_SG_DoRealodSpineData", &Spine_SG_DoRealodSpineData)
        .Doc("Loads other data into the skeleton; without an owner, for the owner \"error\".",
             {"go", "resourcePath", "ownerId"});
}

KILN_CLASS(SpineManager);

}  // namespace zib
