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
    _animator = GetComponent<Animator>();
}

void UISpineHelper::SetBonesState(bool state) {
    Need(BoneA, *this, "BoneA").GetGameObject().SetActive(state);
    Need(BoneB, *this, "BoneB").GetGameObject().SetActive(state);
}

void UISpineHelper::SetBonesImage(int cardTypeA, int cardTypeB) {
    CardTableMgr& table = CardTableMgr::Current();
    const auto a = table.FacesOf(cardTypeA);
    const auto b = table.FacesOf(cardTypeB);
    const Owner owner(OWNER);
    KeyedBinders::UGUIImageLoadSprite(BoneAFront, a->front, owner);
    KeyedBinders::UGUIImageLoadSprite(BoneAFunc, a->function, owner);
    KeyedBinders::UGUIImageLoadSprite(BoneACornel, a->corner, owner);
    KeyedBinders::UGUIImageLoadSprite(BoneBCornel, b->corner, owner);
    KeyedBinders::UGUIImageLoadSprite(BoneBFront, b->front, owner);
    KeyedBinders::UGUIImageLoadSprite(BoneBFunc, b->function, owner);
}

void UISpineHelper::TriggerSkillAnim(const std::string& animName) {
    Need(_animator, *this, "its Animator").SetTrigger(animName);
}

void UISpineHelper::Describe(Class<UISpineHelper>& type) {
    using H = UISpineHelper;
    type.Summary(
            "Sits on the skeletal animation of the seagull skill: it puts the faces of two cards on the animation's "
            "two card bones, and fires the skill's animation trigger.")
        .StoredField("BoneA", &H::BoneA)
        .StoredField("BoneB", &H::BoneB)
        .StoredField("BoneAFront", &H::BoneAFront)
        .StoredField("BoneBFront", &H::BoneBFront)
        .StoredField("BoneACornel", &H::BoneACornel)
        .StoredField("BoneBCornel", &H::BoneBCornel)
        .StoredField("BoneAFunc", &H::BoneAFunc)
        .StoredField("BoneBFunc", &H::BoneBFunc)
        .Method("SetBonesState", &H::SetBonesState)
        .Doc({"state"})
        .Method("SetBonesImage", &H::SetBonesImage)
        .Doc("Loads the faces of both cards, for the table's card size; they arrive later. Needs a published table.",
             {"cardTypeA", "cardTypeB"})
        .Method("TriggerSkillAnim", &H::TriggerSkillAnim)
        .Doc({"animName"});
}

KILN_CLASS(UISpineHelper, Behaviour);

}  // namespace zib
