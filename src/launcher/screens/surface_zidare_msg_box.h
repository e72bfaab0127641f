#pragma once

#include <string>

#include "launcher/screens/surface.h"

namespace zib {

/// The launcher's one message box. A button hides the box before it runs its callback, which may show it again.
class SurfaceZidareMsgBox final : public Surface {
public:
    static void Describe(kiln::Class<SurfaceZidareMsgBox>& type);

    static inline kiln::Handle<SurfaceZidareMsgBox> Inst;

    /// `PopMsgBox` on the boot scene's box. Without one, the message is logged as an error.
    static void PopQuickMsgBox(const std::string& title, const std::string& content, const std::string& confirmTxt,
                               const std::string& cancelTxt, kiln::Action confirm, kiln::Action cancel,
                               kiln::Action close = {});
    /// Replaces what the box shows. A button without a label is hidden, as is the close button without a callback.
    void PopMsgBox(const std::string& title, const std::string& content, const std::string& confirmTxt,
                   const std::string& cancelTxt, kiln::Action confirm, kiln::Action cancel, kiln::Action close);

private:
    void OnWake() override;
    void OnClickConfirm() { Choose(m_ConfirmCB); }
    void OnClickCancel() { Choose(m_CancelCB); }
    void OnClickClose() { Choose(m_CloseCB); }
    void Choose(kiln::Action callback);

    kiln::Action m_ConfirmCB;
    kiln::Action m_CancelCB;
    kiln::Action m_CloseCB;
};

}  // namespace zib
