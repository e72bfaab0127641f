/*
 * Drives the loading screen: it looks up its parts on waking, times the splash frame by frame, and
 * passes progress and text on to the widgets. The setters do nothing while their widget is
 * missing, so callers need not check for it.
 */
#include "launcher/screens/surface_zidare.h"

#include "launcher/zidare.h"
#include "platform/reflect/class.h"
#include "platform/toolkit/graphics/text.h"
#include "widgets/progress/auto_progress.h"

namespace zib {
namespace {

// Durations below this count as none: 0 jumps, 0.01 steps.
constexpr float kShortestStep = 0.01f;

}  // namespace

void SurfaceZidare::OnWake() {
    Inst = this;
    m_LoadingTxt = GetChildComponent<kiln::Text>("Pivot/Group_Hotupdate/Text_LoadingDesc");
    // Clears whatever text the template holds. It must follow the lookup, as the setter skips a
    // null text.
    SetLoadingDesc("");
    m_AutoPrgs = GetChildComponent<AutoProgress>("Pivot/Group_Hotupdate/Prgs_Loading");
    m_SplashGo = FindObj("Pivot/SplashWnd");
}

void SurfaceZidare::OnUpdate() {
    m_PassTime += kiln::Time::Delta();
    // Without a `Zidare` there is no time to wait for, and the splash goes on the first update.
    if (Zidare::Inst && m_PassTime < Zidare::Inst->SplashShowTime) return;
    if (m_SplashGo) m_SplashGo->SetActive(false);
    // Timing the splash is all that the updates are for, so they end here.
    LeaveStage(kiln::Stage::Update);
}

void SurfaceZidare::SetPrgs(float prgs, float duration) {
    if (!m_AutoPrgs) return;
    if (duration >= kShortestStep) return m_AutoPrgs->AutoStepToWithDuration(prgs, duration);
    m_AutoPrgs->SetCurPrgs(prgs);
    // The target moves along with the value, so that a step begun earlier does not leave another
    // target behind.
    m_AutoPrgs->m_fTargetPrgs = prgs;
}

void SurfaceZidare::SetLoadingDesc(const std::string& txt) {
    if (m_LoadingTxt) m_LoadingTxt->SetText(txt);
}

void SurfaceZidare::Describe(kiln::Class<SurfaceZidare>& type) {
    type.Summary("The loading screen: a splash that goes after a moment, a bar and a line of text.")
        .StaticProperty("Inst", [] { return Inst; })
        .Doc("The loading screen, once it has woken; nil before.")
        .Method("SetPrgs", &SurfaceZidare::SetPrgs)
        .Doc(
            "Shows `prgs` at once when `duration` is next to nothing; else the bar steps there as `AutoProgress` does.",
            {"prgs", "duration"})
        .Method("SetLoadingDesc", &SurfaceZidare::SetLoadingDesc)
        .Doc("Shows the text under the loading bar, as it is.", {"txt"});
}
KILN_CLASS(SurfaceZidare, Surface);

}  // namespace zib
