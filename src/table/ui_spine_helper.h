#pragma once

#include <string>

#include "platform/scene/component.h"

namespace kiln {
class Animator;
}

namespace zib {

class UIImage;

/// Sits on the skeletal animation of the seagull skill: it puts the faces of two cards on the animation's two card
/// bones, and fires the skill's animation trigger.
class UISpineHelper final : public kiln::Behaviour {
public:
    /// The owner of the card pictures it loads.
    static constexpr const char* OWNER = "BossSkill";

    static void Describe(kiln::Class<UISpineHelper>& type);

    void SetBonesState(bool state);
    /// Loads the faces of both cards, for the table's card size; they arrive later. Needs a published table.
    void SetBonesImage(int cardTypeA, int cardTypeB);
    void TriggerSkillAnim(const std::string& animName);

    kiln::Handle<kiln::Transform> BoneA;
    kiln::Handle<kiln::Transform> BoneB;
    kiln::Handle<UIImage> BoneAFront;
    kiln::Handle<UIImage> BoneBFront;
    kiln::Handle<UIImage> BoneACornel;
    kiln::Handle<UIImage> BoneBCornel;
    kiln::Handle<UIImage> BoneAFunc;
    kiln::Handle<UIImage> BoneBFunc;

private:
    void OnWake() override;

    kiln::Handle<kiln::Animator> _animator;
};

}  // namespace zib
