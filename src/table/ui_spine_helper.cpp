/*
 * Dresses the two card bones of a skill animation with card faces and fires the animation's
 * triggers. The three public methods are independent of each other, but the trigger needs the
 * animator that OnWake looks up. Bones and animator go through Need, which throws a ContentError
 * that names the missing field.
 */
#include "table/ui_spine_helper.h"

#include "platform/animation/animator.h"
#include "platform/scene/game_object.h"
#include "table/card_data.h"
#include "table/card_table_mgr.h"
#include "table/template_fields.h"
#include "ui/keyed_binders.h"
#include "widgets/image/ui_image.h"

namespace zib {

using namespace kiln;

void UISpineHelper::OnWake() {
    // May be null when the object has no Animator; that comes to light only in TriggerSkillAnim.
    _animator = GetComponent<Animator>();
}

void UISpineHelper::SetBonesState(bool state) {
    // Each bone is checked just before it is switched, so with BoneA set and BoneB missing the
    // first is already switched when the error is thrown.
    Need(BoneA, *this, "BoneA").GetGameObject().SetActive(state);
    Need(BoneB, *this, "BoneB").GetGameObject().SetActive(state);
}

// The first type goes to the A images and the second to the B images, three each; equal types
// simply show the same card twice.
void UISpineHelper::SetBonesImage(int cardTypeA, int cardTypeB) {
    CardTableMgr& table = CardTableMgr::Current();
    const auto a = table.FacesOf(cardTypeA);
    const auto b = table.FacesOf(cardTypeB);
    // All six loads share this one owner id, not this component, so the pictures belong together
    // under that id.
    const Owner owner(OWNER);
    KeyedBinders::UGUIImageLoadSprite(BoneAFront, a->front, owner);
    KeyedBinders::UGUIImageLoadSprite(BoneAFunc, a->function, owner);
    KeyedBinders::UGUIImageLoadSprite(BoneACornel, a->corner, owner);
    KeyedBinders::UGUIImageLoadSprite(BoneBCornel, b->corner, owner);
    KeyedBinders::UGUIImageLoadSprite(BoneBFront, b->front, owner);
    KeyedBinders::UGUIImageLoadSprite(BoneBFunc, b->function, owner);
}

void UISpineHelper::TriggerSkillAnim(const std::string& animName) {
    // The label is worded to fit the error text, which then reads as the object's path followed by
    // "its Animator is not set".
    Need(_animator, *this, "its Animator").SetTrigger(animName);
}

void UISpineHelper::Describe(Class<UISpineHelper>& type) {
    using H = UISpineHelper;
    type.Summary(
            "Sits on the skeletal animation of the seagull skill: it puts the faces of two cards on the animation's "
            "two card bones, and fires the skill's animation trigger.")
        .StoredField("BoneA", &H::BoneA)
        .Doc("The bone that carries the first card.")
        .StoredField("BoneB", &H::BoneB)
        .Doc("The bone that carries the second card.")
        .StoredField("BoneAFront", &H::BoneAFront)
        .Doc("The first card's front image.")
        .StoredField("BoneBFront", &H::BoneBFront)
        .Doc("The second card's front image.")
        .StoredField("BoneACornel", &H::BoneACornel)
        .Doc("The first card's corner image.")
        .StoredField("BoneBCornel", &H::BoneBCornel)
        .Doc("The second card's corner image.")
        .StoredField("BoneAFunc", &H::BoneAFunc)
        .Doc("The first card's sign image.")
        .StoredField("BoneBFunc", &H::BoneBFunc)
        .Doc("The second card's sign image.")
        .Method("SetBonesState", &H::SetBonesState)
        .Doc("Shows or hides both card bones.", {"state"})
        .Method("SetBonesImage", &H::SetBonesImage)
        .Doc("Loads the faces of both cards, for the table's card size; they arrive later. Needs a published table.",
             {"cardTypeA", "cardTypeB"})
        .Method("TriggerSkillAnim", &H::TriggerSkillAnim)
        .Doc("Fires that trigger on the skill's animator; throws when the object has no animator.", {"animName"});
}

KILN_CLASS(UISpineHelper, Behaviour);

}  // namespace zib
