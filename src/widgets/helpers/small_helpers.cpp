/*
 * Holds three small behaviours that show and hide objects: one flips a list of them, one follows
 * whether its object has children, and one runs a dialog that ends the application. The dialog
 * keeps its parts and the script's function in static members, so scripts reach it without an
 * instance. Its OnStart must have found the mask before TryUpdatePBVersion can show anything.
 */
#include "widgets/helpers/small_helpers.h"

#include "core/config/game_util.h"
#include "platform/base/immortal.h"
#include "platform/reflect/class.h"
#include "platform/scene/game_object.h"
#include "platform/toolkit/controls/button.h"
#include "platform/toolkit/graphics/text.h"

namespace zib {

using namespace kiln;

void BtnSwitchActive::OnSwitchClick() {
    // Goes over a copy, because switching an object can run code that changes SwitchGo during the
    // loop. Empty handles are skipped, and an object listed twice ends as it began.
    for (const Handle<GameObject>& object : std::vector(SwitchGo)) {
        if (object) object->SetActive(!object->ActiveSelf());
    }
}

void ParentCtrl::Refresh() {
    GetGameObject().SetActive(!GetGameObject().Children().empty());
}

void DialogUI::OnStart() {
    Transform& root = GetTransform();
    const auto find = [&](std::string_view path) {
        const Handle<Transform> found = root.Find(path);
        // A path that is not found gives null, and each part is tested before use, so a dialog
        // that lacks one still sets up the others.
        return found ? Handle<GameObject>(found->GetGameObject()) : nullptr;
    };
    BtnMask = find("BtnMask");
    const Handle<GameObject> title = find("BtnMask/Content/Bg/YesNoTitle");
    const Handle<GameObject> message = find("BtnMask/Content/TextMessage");
    const Handle<GameObject> yes = find("BtnMask/Content/BtnYes");
    Title = title ? title->GetComponent<Text>() : nullptr;
    Content = message ? message->GetComponent<Text>() : nullptr;
    YesBtn = yes ? yes->GetComponent<Button>() : nullptr;
    if (Title) Title->SetText("QuitAndUpdate");
    if (Content) Content->SetText("Your PBData Must be Updated!Please Select [Yes]");
    if (YesBtn) YesBtn->onClick.AddListener(Bind(this, &DialogUI::OnYes));
}

void DialogUI::SetLuaFunc(Function func1) {
    // The function belongs to the run of the scripts that set it: a new environment starts without one.
    AtProcessStateReset([] { luaFunc = {}; });
    luaFunc = std::move(func1);
}

void DialogUI::OnYes() {
    // The function has to run before the quit is requested; without one the dialog just quits.
    if (luaFunc) luaFunc.Call();
    GameUtil::Quit();
}

void DialogUI::TryUpdatePBVersion() {
    // BtnMask is empty until a dialog has started, and a call before then does nothing.
    if (GameUtil::IsDevelopMode() && BtnMask) BtnMask->SetActive(true);
}

void BtnSwitchActive::Describe(Class<BtnSwitchActive>& type) {
    type.Summary("Switches each of its objects to the opposite of its own state when its button is clicked.")
        .StoredField("SwitchGo", &BtnSwitchActive::SwitchGo)
        .Doc("The objects that each click switches.")
        .Method("OnSwitchClick", &BtnSwitchActive::OnSwitchClick)
        .Doc("Switches each object to the opposite of its own state.");
}

void ParentCtrl::Describe(Class<ParentCtrl>& type) {
    type.Summary("Shows its object exactly while it has a child.");
}

void DialogUI::Describe(Class<DialogUI>& type) {
    type.Summary("The developer's dialog that asks to update the data and then quits. It shows only in develop builds.")
        .Static("TryUpdatePBVersion", &DialogUI::TryUpdatePBVersion)
        .Doc("Shows the dialog, in develop builds only.")
        .Static("SetLuaFunc", &DialogUI::SetLuaFunc)
        .Doc("The function that the dialog's yes calls before the application quits.", {"func1"});
}

KILN_CLASS(BtnSwitchActive, Behaviour);
KILN_CLASS(ParentCtrl, Behaviour);
KILN_CLASS(DialogUI, Behaviour);

}  // namespace zib
