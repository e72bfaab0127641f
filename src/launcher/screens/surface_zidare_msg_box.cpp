/*
 * Fills, shows and answers the launcher's message box. `PopMsgBox` stores three callbacks and sets
 * the texts; a click goes through `Choose`, which hides the box and runs the callback of that
 * button. The listeners are added once, on waking, and read the stored callbacks at the time of
 * the click, so showing another message needs no new listeners.
 */
#include "launcher/screens/surface_zidare_msg_box.h"

#include "platform/base/log.h"
#include "platform/reflect/class.h"
#include "platform/toolkit/controls/button.h"
#include "platform/toolkit/graphics/text.h"
#include "ui/ui_manager_helper.h"

namespace zib {
namespace {

using kiln::Action;
using kiln::Bind;
using kiln::Button;
using kiln::GameObject;

// These paths start at the screen object and must match the names in the boot template, since the
// lookups go by them.
constexpr std::string_view kConfirm = "Animation/Group_Btn/Btn_Confirm";
constexpr std::string_view kCancel = "Animation/Group_Btn/Btn_Cancel";
constexpr std::string_view kClose = "Animation/Group_Bg/Pivot/CloseBtn";

void SetText(const GameObject& parent, std::string_view path, const std::string& text) {
    UIManagerHelper::UISetText(UIManagerHelper::FindDirect(&parent, path)->GetComponent<kiln::Text>().Get(), text);
}

// The path starts at the button, not at the screen. An empty label hides the button and leaves its
// old text in place, which the next non-empty label overwrites.
void Label(GameObject& button, std::string_view path, const std::string& text) {
    button.SetActive(!text.empty());
    if (!text.empty()) SetText(button, path, text);
}

}  // namespace

void SurfaceZidareMsgBox::OnWake() {
    Inst = this;
    GetChildComponent<Button>(kConfirm)->onClick.AddListener(Bind(this, &SurfaceZidareMsgBox::OnClickConfirm));
    GetChildComponent<Button>(kCancel)->onClick.AddListener(Bind(this, &SurfaceZidareMsgBox::OnClickCancel));
    GetChildComponent<Button>(kClose)->onClick.AddListener(Bind(this, &SurfaceZidareMsgBox::OnClickClose));
}

// The callback is taken by value because it may call `PopMsgBox`, which replaces the stored member
// while the callback is still running.
void SurfaceZidareMsgBox::Choose(Action callback) {
    // Hiding comes first: done after the callback, it would also hide a message that the callback
    // has just put up.
    Show(false);
    // A button may be shown without a callback; it then just closes the box.
    if (callback) callback();
}

void SurfaceZidareMsgBox::PopQuickMsgBox(const std::string& title, const std::string& content,
                                         const std::string& confirmTxt, const std::string& cancelTxt, Action confirm,
                                         Action cancel, Action close) {
    const auto box = FindSurface<SurfaceZidareMsgBox>("SurfaceZidareMsgBox");
    // The content goes into the log, so that the message is not lost with the box.
    if (!box) return kiln::Log::Error("the boot scene has no message box to show: {0}", content);
    box->PopMsgBox(title, content, confirmTxt, cancelTxt, std::move(confirm), std::move(cancel), std::move(close));
}

void SurfaceZidareMsgBox::PopMsgBox(const std::string& title, const std::string& content, const std::string& confirmTxt,
                                    const std::string& cancelTxt, Action confirm, Action cancel, Action close) {
    Show(true);
    // All three are replaced, even by empty ones, so that no callback of the previous message
    // stays behind a button.
    m_ConfirmCB = std::move(confirm);
    m_CancelCB = std::move(cancel);
    m_CloseCB = std::move(close);
    SetText(GetGameObject(), "Animation/Group_Bg/Pivot/TitlePanel/TitleText01/Text", title);
    SetText(GetGameObject(), "Animation/Group_Content/Txt_Content", content);
    // With the labels "Quit" and "", only the confirm button is shown.
    Label(FindObj(kConfirm), "Txt_Confirm", confirmTxt);
    Label(FindObj(kCancel), "Txt_Cancel", cancelTxt);
    // Asks the member, because `close` has been moved from by now.
    FindObj(kClose).SetActive(!m_CloseCB.IsEmpty());
}

void SurfaceZidareMsgBox::Describe(kiln::Class<SurfaceZidareMsgBox>& type) {
    type.Summary(
            "The launcher's one message box. A button hides the box before it runs its callback, which may show it "
            "again.")
        .StaticProperty("Inst", [] { return Inst; })
        .Doc("The message box, once it has woken; nil before.")
        .Static("PopQuickMsgBox", &PopQuickMsgBox, {nullptr, nullptr, nullptr})
        .Doc("`PopMsgBox` on the boot scene's box. Without one, the message is logged as an error.",
             {"title", "content", "confirmTxt", "cancelTxt", "confirm", "cancel", "close"})
        .Method("PopMsgBox", &SurfaceZidareMsgBox::PopMsgBox, {nullptr, nullptr, nullptr})
        .Doc(
            "Replaces what the box shows. A button without a label is hidden, as is the close button without a "
            "callback.",
            {"title", "content", "confirmTxt", "cancelTxt", "confirm", "cancel", "close"})
        .Method("OnClickConfirm", &SurfaceZidareMsgBox::OnClickConfirm)
        .Doc("What the confirm button does: hides the box, then runs its callback.")
        .Method("OnClickCancel", &SurfaceZidareMsgBox::OnClickCancel)
        .Doc("What the cancel button does: hides the box, then runs its callback.")
        .Method("OnClickClose", &SurfaceZidareMsgBox::OnClickClose)
        .Doc("What the close button does: hides the box, then runs its callback.");
}
KILN_CLASS(SurfaceZidareMsgBox, Surface);

}  // namespace zib
