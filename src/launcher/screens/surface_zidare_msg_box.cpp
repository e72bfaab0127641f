#include "launcher/screens/surface_zidare_msg_box.h"

#include "platform/base/log.h"
#include "platform/reflect/class.h"
#include "platform/toolkit/controls/button.h"
#include "platform/toolkit/graphics/text.h"
#include "ui/ui_manager_helper.h"

namespace zib {
namespace {

using kiln::Action;
using kiln::GameObject;

void SetText(const GameObject& parent, std::string_view path, const std::string& text) {
    UIManagerHelper::UISetText(UIManagerHelper::FindDirect(&parent, path)->GetComponent<kiln::Text>().Get(), text);
}

void Label(GameObject& button, std::string_view path, const std::string& text) {
    button.SetActive(!text.empty());
    if (!text.empty()) SetText(button, path, text);
}

}  // namespace

void SurfaceZidareMsgBox::OnWake() {
    Inst = this;
    Attach(&SurfaceZidareMsgBox::m_Confirm, "Animation/Group_Btn/Btn_Confirm");
    Attach(&SurfaceZidareMsgBox::m_Cancel, "Animation/Group_Btn/Btn_Cancel");
    Attach(&SurfaceZidareMsgBox::m_Close, "Animation/Group_Bg/Pivot/CloseBtn");
}

void SurfaceZidareMsgBox::Attach(Choice SurfaceZidareMsgBox::*choice, std::string_view path) {
    (this->*choice).button = FindObj(path);
    GetChildComponent<kiln::Button>(path)->onClick.AddListener(
        kiln::Bind(this, [choice](SurfaceZidareMsgBox& self) { self.OnClick(self.*choice); }));
}

void SurfaceZidareMsgBox::OnClick(const Choice& choice) {
    Show(false);
    if (choice.callback) choice.callback();
}

void SurfaceZidareMsgBox::PopQuickMsgBox(const std::string& title, const std::string& content,
                                         const std::string& confirmTxt, const std::string& cancelTxt, Action confirm,
                                         Action cancel, Action close) {
    const auto box = FindSurface<SurfaceZidareMsgBox>("SurfaceZidareMsgBox");
    if (!box) return kiln::Log::Error("the boot scene has no message box to show: {0}", content);
    box->PopMsgBox(title, content, confirmTxt, cancelTxt, std::move(confirm), std::move(cancel), std::move(close));
}

void SurfaceZidareMsgBox::PopMsgBox(const std::string& title, const std::string& content, const std::string& confirmTxt,
                                    const std::string& cancelTxt, Action confirm, Action cancel, Action close) {
    Show(true);
    m_Confirm.callback = std::move(confirm);
    m_Cancel.callback = std::move(cancel);
    m_Close.callback = std::move(close);
    SetText(GetGameObject(), "Animation/Group_Bg/Pivot/TitlePanel/TitleText01/Text", title);
    SetText(GetGameObject(), "Animation/Group_Content/Txt_Content", content);
    Label(*m_Confirm.button, "Txt_Confirm", confirmTxt);
    Label(*m_Cancel.button, "Txt_Cancel", cancelTxt);
    m_Close.button->SetActive(!m_Close.callback.IsEmpty());
}

void SurfaceZidareMsgBox::Describe(kiln::Class<SurfaceZidareMsgBox>& type) {
    type.StaticProperty("Inst", [] { return Inst; })
        .Static("PopQuickMsgBox", &PopQuickMsgBox, {nullptr, nullptr, nullptr})
        .Method("PopMsgBox", &SurfaceZidareMsgBox::PopMsgBox, {nullptr, nullptr, nullptr})
        .Method("OnClickConfirm", [](SurfaceZidareMsgBox& self) { self.OnClick(self.m_Confirm); })
        .Method("OnClickCancel", [](SurfaceZidareMsgBox& self) { self.OnClick(self.m_Cancel); })
        .Method("OnClickClose", [](SurfaceZidareMsgBox& self) { self.OnClick(self.m_Close); });
}
KILN_CLASS(SurfaceZidareMsgBox, Surface);

}  // namespace zib
