#pragma once

#include <string_view>

#include "platform/animation/animation.h"
#include "platform/toolkit/controls/button.h"

namespace zib {

/// Plays clips as the button on its object is pressed and released. With a reset clip the releases take turns, so that
/// the button can open and close something.
class UGUIScaleEffectUnit final : public kiln::Behaviour,
                                  public kiln::IPointerDownHandler,
                                  public kiln::IPointerUpHandler {
public:
    static constexpr std::string_view POINTER_DOWN = "PointerDown";
    static constexpr std::string_view POINTER_UP = "PointerUp";
    static constexpr std::string_view POINTER_UP_Reset = "POINTER_UP_Reset";
    static constexpr std::string_view POINTER_Def = "POINTER_Def";
    static constexpr std::string_view POINTER_Loop = "PointerLoop";

    static void Describe(kiln::Class<UGUIScaleEffectUnit>& type);

    void OnPointerDown(kiln::PointerEventData& event) override;
    void OnPointerUp(kiln::PointerEventData& event) override;

    void ResetScale();
    void ResetRevertAnimState() { RevertAnim = false; }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The button's own flag, and whatever else its object's selectable listens to, such as a canvas group.
    bool IsPressable() const {
        return _button && _button->Interactable() && _selectable && _selectable->IsInteractable();
    }
    /// A missing clip is noted in the log, and spoils no press.
    void Play(std::string_view name);
    kiln::Routine LoopAfter(float seconds);

    kiln::Ref<kiln::AnimationClip> PointerDownAnim;
    kiln::Ref<kiln::AnimationClip> PointerUpAnim;
    kiln::Ref<kiln::AnimationClip> PointerUpResetAnim;
    kiln::Ref<kiln::AnimationClip> PointerDefAnim;  ///< Plays on enabling.
    kiln::Ref<kiln::AnimationClip> PointerLoopAnim;

    // Whether the loop follows a release or the default clip, and after how many seconds.
    bool RevertToLoop = false;
    float UpAnimationTime = 1;
    bool DefChangeToLoop = false;
    float DefAnimTime = 1;

    bool RootScale = false;  ///< The clips scale this object, and not its child "ScalePivot".
    bool DisableReset = true;
    bool RevertAnim = false;  ///< The next release plays the reset clip.

    kiln::Handle<kiln::Animation> _animation;
    kiln::Handle<kiln::Button> _button;
    kiln::Handle<kiln::Selectable> _selectable;
    kiln::Handle<kiln::Transform> _scalePivot;
};

}  // namespace zib
