/*
 * Turns screen taps and two kinds of table button into calls on the scripts through
 * CardTableMgr::CallLuaGameplayInterface, which is used statically and without a table manager at
 * hand. Screen taps are polled in the late update and resolved by a raycast, while the buttons
 * wait for the event system's click.
 */
#include "table/table_input.h"

#include "platform/device/input.h"
#include "platform/scene/game_object.h"
#include "platform/toolkit/events/event_system.h"
#include "table/card_table_mgr.h"

namespace zib {

using namespace kiln;

namespace {

constexpr int kPrimaryButton = 0;

}  // namespace

void TouchEventMgr::OnLateUpdate() {
    // Any touch, in whatever phase, keeps the mouse from being read, so one tap is not reported
    // twice where touches also act as a mouse. Only touch 0 counts: a second finger that lands
    // while the first is held reports nothing.
    if (Input::TouchCount() > 0) {
        const Touch touch = Input::GetTouch(0);
        if (touch.phase == TouchPhase::Began) OnFingerDown(touch.position);
    } else if (Input::GetMouseButtonDown(kPrimaryButton)) {
        OnFingerDown(Input::MousePosition());
    }
}

void TouchEventMgr::OnFingerDown(Vector2 position) {
    if (!EventSystem::Current()) return;
    // Fills the member list, which keeps its storage from tap to tap.
    EventSystem::RaycastAll(position, results);
    // Only the front hit is considered; if its object is gone, the hits behind it are not tried.
    if (results.empty() || !results.front().gameObject) return;
    CardTableMgr::CallLuaGameplayInterface("OnScreenClickHandle", 0, std::string(results.front().gameObject->Name()));
}

void ChooseColor::OnPointerClick(PointerEventData&) {
    // The listeners run before the scripts are asked, so whatever they change is in place by then.
    onClick.Invoke();
    CardTableMgr::CallLuaGameplayInterface("OnChooseColor", colorIdx);
}

void ScoutChoosePlayer::OnPointerClick(PointerEventData&) {
    CardTableMgr::CallLuaGameplayInterface("DoScoutChoose", playerIdx);
}

void TouchEventMgr::Describe(Class<TouchEventMgr>& type) {
    type.Summary(
            "Tells the scripts the name of the UI object under every new tap or click on the screen, so that they can "
            "react to taps anywhere on the table.")
        .Method("OnFingerDown", &TouchEventMgr::OnFingerDown)
        .Doc(
            "Asks \"OnScreenClickHandle\" with the top-most UI object under the screen position; nothing when there is "
            "none.",
            {"position"});
}

void ChooseColor::Describe(Class<ChooseColor>& type) {
    type.Summary(
            "One colour button of the wild-colour chooser. A click runs its listeners, then asks \"OnChooseColor\".")
        .StoredField("colorIdx", &ChooseColor::colorIdx)
        .Doc("The colour that the button chooses, as `OnChooseColor` hears it.")
        .StoredField("onClick", &ChooseColor::onClick)
        .Doc("The listeners that a click runs before the question is asked.");
}

void ScoutChoosePlayer::Describe(Class<ScoutChoosePlayer>& type) {
    type.Summary("One seat button of the scout choice. A click asks \"DoScoutChoose\".")
        .StoredField("playerIdx", &ScoutChoosePlayer::playerIdx)
        .Doc("The seat that the button chooses, as `DoScoutChoose` hears it.");
}

KILN_CLASS(TouchEventMgr, Behaviour);
KILN_CLASS(ChooseColor, Behaviour);
KILN_CLASS(ScoutChoosePlayer, Behaviour);

}  // namespace zib
