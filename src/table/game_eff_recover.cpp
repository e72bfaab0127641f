/*
 * Records where an effect hangs on the table and puts a respawned copy back into the same state.
 * GetSnapShot climbs from the effect to the table's root, builds the parent path on the way and
 * fills the component's own entry. DoRecover is the other half, run on the respawned component:
 * placement first, then the new effect id, then the animation through RestartAnimation. The two
 * halves share the fields for position, rotation and scale, which a snapshot may overwrite.
 */
#include "table/game_eff_recover.h"

#include "effects/spine_manager.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/scene/game_object.h"
#include "table/card_table_mgr.h"

namespace zib {

using namespace kiln;

const EffSnapEntry* GameEffRecover::GetSnapShot(const std::string& rootName) {
    GameObject& self = GetGameObject();
    if (resPath.empty() || !self.ActiveSelf()) return nullptr;
    // The path is a member that survives between calls, so it has to start empty or the new names
    // would be put in front of the old path.
    resTree.clear();
    // The climb starts at the effect itself, which the name test below skips, so the path holds
    // parents only. Take an effect "fx" under "Root/seat/hand" and a rootName of "Root": "hand"
    // gives "hand", "seat" gives "seat/hand", and "Root" ends the climb.
    for (Handle<Transform> node = GetTransform(); node; node = node->Parent()) {
        const std::string_view name = node->GetGameObject().Name();
        // Also passes over an ancestor that is named like the effect.
        if (name == self.Name()) continue;
        // A partial match is enough, so an instance named "Root(Clone)" is found by "Root". The
        // nearest matching ancestor wins, so no node between the effect and the root may have a
        // name that contains rootName.
        if (name.find(rootName) != std::string_view::npos) {
            if (!staticVector) {
                const Transform& transform = GetTransform();
                pos = transform.LocalPosition();
                euler = transform.LocalEulerAngles();
                scal = transform.LocalScale();
            }
            // The entry is filled only once the root is found; a climb that runs out of parents
            // leaves it as it was.
            snapDic.resPath = resPath;
            // An effect directly under the root has gathered no names, and gets no path at all
            // rather than an empty one.
            snapDic.resTree = resTree.empty() ? std::nullopt : std::optional(resTree);
            return &snapDic;
        }
        // Names are put in front because the climb runs from the inside out. The separator goes in
        // before the name, and only when a name is already there, so the path neither starts nor
        // ends with a slash.
        if (!resTree.empty()) resTree.insert(0, "/");
        resTree.insert(0, name);
    }
    return nullptr;
}

// Placement and effect id are restored before any animation check, so an effect with nothing to
// animate, or with wrong animation settings, still gets both.
void GameEffRecover::DoRecover(int fxId) {
    Transform& transform = GetTransform();
    transform.SetLocalPosition(pos);
    transform.SetLocalEulerAngles(euler);
    transform.SetLocalScale(scal);
    if (!framEffIdParam.empty()) CardTableMgr::SetTimelineArg(framEffIdParam, fxId);
    // No object to animate is a normal setup and ends quietly. An object without a type or a name
    // counts as a setup error and is logged.
    if (!animObj) return;
    if (animTyp == EffAnimType::none || animName.empty()) {
        Log::Error("Game's eff Recover fail, animTyp or animName is error, obj's name:{0}", GetGameObject().Name());
        return;
    }
    RestartAnimation();
}

// Expects animObj to be set, which DoRecover has checked; the lambda and the cases use it without
// a further test. A missing component is logged with the object's name, and the effect stays
// without its animation.
void GameEffRecover::RestartAnimation() {
    const auto missing = [&](std::string_view what) {
        Log::Error("Game's eff Recover fail, {0} has no {1}", animObj->Name(), what);
    };
    switch (animTyp) {
        case EffAnimType::animator:
            if (const Handle<Animator> animator = animObj->GetComponent<Animator>()) return animator->Play(animName);
            return missing("Animator");
        case EffAnimType::animation:
            if (const Handle<Animation> animation = animObj->GetComponent<Animation>()) {
                animation->Play(animName);
                return;
            }
            return missing("Animation");
        // Goes through the spine manager with the object itself, so unlike the two cases above no
        // component is looked up here and no missing one is logged.
        case EffAnimType::spine: return SpineManager::Spine_SG_PlayAnimation(animObj.Get(), animName, 0, true, 0);
        case EffAnimType::none: return;
    }
}

void EffSnapEntry::Describe(Class<EffSnapEntry>& type) {
    type.Summary(
            "One effect of a table snapshot: the template it was loaded from, and the path of its parent below the "
            "table's root object, none when it hangs right under the root.")
        .StoredField("resPath", &EffSnapEntry::resPath)
        .Doc("The template that the effect was loaded from.")
        .StoredField("resTree", &EffSnapEntry::resTree)
        .Doc("The path of the effect's parent below the table's root object; nil when it hangs right under the root.");
}

void GameEffRecover::Describe(Class<GameEffRecover>& type) {
    using R = GameEffRecover;
    type.Summary(
            "Makes an effect on the card table recoverable: it describes itself for the table's snapshot (which "
            "template, under which node of the table), and when the table spawns it again from a snapshot, it puts "
            "back its local placement, publishes its new effect id on the blackboard and restarts its animation.")
        .StoredField("resPath", &R::resPath)
        .Doc("The template that the effect is loaded from; empty leaves it out of snapshots.")
        .StoredField("staticVector", &R::staticVector)
        .Doc("When true, the effect is put back at `pos`, `euler` and `scal` as authored, not where it stood.")
        .StoredField("pos", &R::pos)
        .Doc("The local position that the effect is put back at.")
        .StoredField("euler", &R::euler)
        .Doc("The local rotation, in degrees, that the effect is put back at.")
        .StoredField("scal", &R::scal)
        .Doc("The local scale that the effect is put back at.")
        .StoredField("animObj", &R::animObj)
        .Doc("The object whose animation restarts when the effect is recovered; nil for none.")
        .StoredField("animTyp", &R::animTyp)
        .Doc("What plays that animation, an `EffAnimType`.")
        .StoredField("animName", &R::animName)
        .Doc("The animation that restarts.")
        .StoredField("framEffIdParam", &R::framEffIdParam)
        .Doc("The blackboard key that the recovered effect's new id is published under; empty for none.")
        .Field("resTree", &R::resTree)
        .Doc("The path of the effect's parent below the table's root, as the last snapshot found it.")
        .Method("GetSnapShot",
                [](R& self, const std::string& rootName) -> std::optional<EffSnapEntry> {
                    // The pointer leads to the component's own entry, which later snapshots
                    // overwrite. Copying it into an optional gives the caller a value of its own.
                    const EffSnapEntry* entry = self.GetSnapShot(rootName);
                    return entry ? std::optional(*entry) : std::nullopt;
                })
        .Doc("The effect's snapshot entry under the ancestor whose name holds `rootName`; nil for an effect left out.",
             {"rootName"})
        .Method("DoRecover", &R::DoRecover)
        .Doc("Called when the table has spawned the effect again under the id `fxId`.", {"fxId"});
}

// A new kind needs its enumerator here and in the class, and a case in RestartAnimation; without
// the case the switch would do nothing and log nothing.
KILN_ENUM(GameEffRecover::EffAnimType, none, animator, animation, spine);
KILN_ENUM_SUMMARY(GameEffRecover::EffAnimType, "What plays a recovered effect's animation `animName` on `animObj`.",
                  "none: Nothing; a recovery that has an object to animate logs an error.",
                  "animator: The object's animator plays the state of that name.",
                  "animation: The object's animation plays the clip of that name.",
                  "spine: The first skeleton on or below the object loops the animation of that name.");
KILN_CLASS(EffSnapEntry);
KILN_CLASS(GameEffRecover, Behaviour);

}  // namespace zib
