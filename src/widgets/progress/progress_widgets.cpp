#include "widgets/progress/progress_widgets.h"

#include "platform/reflect/class.h"
#include "platform/tween/graphic_tweens.h"
#include "platform/tween/transform_tweens.h"
#include "widgets/tween/tween_properties.h"

namespace zib {
namespace {

using kiln::Truncate;
using kiln::Tween;

struct ProgressValue {
    int32_t count;
    int32_t total;
    float seconds;
    bool isRefresh;
};

/// Nothing for a property of another kind.
std::optional<ProgressValue> ProgressOf(const PropertyObject& obj) {
    const bool isRefresh = obj.PropertyType == DynamicPropertyType::RefreshProgress;
    if (!isRefresh && obj.PropertyType != DynamicPropertyType::Progress) return std::nullopt;
    const kiln::Vector3 value = V3Of(obj);
    return ProgressValue{Truncate(value.x), Truncate(value.y), isRefresh ? value.z : 0, isRefresh};
}

void ShowCount(const kiln::Handle<kiln::Text>& text, int32_t count, int32_t total) {
    if (text) text->SetText(kiln::Format("{0}/{1}", count, total));
}

}  // namespace

void UIProgressBar::OnPropertyChange(PropertyObject& obj) {
    const auto value = ProgressOf(obj);
    if (!value) return;
    value->isRefresh ? RefreshProgress(value->count, value->total, value->seconds)
                     : InitProgress(value->count, value->total);
}

void UIProgressBar::InitProgress(int32_t cur, int32_t total) {
    ClearTweener();
    m_Current = cur;
    m_Total = total;
    SetProgress();
}

void UIProgressBar::RefreshProgress(int32_t cur, int32_t total, float duration) {
    cur = std::min(cur, total);
    const float gain = cur - m_Current;
    if (!(gain > 0)) return InitProgress(cur, total);
    m_Current = cur;
    m_Total = total;
    DoProgress(gain, duration);
}

void UIProgressBar::DoProgress(float offset, float duration) {
    ClearTweener();
    m_Tweener = TweenLinearly(m_Current - offset, m_Current, duration, kiln::Bind(this, &UIProgressBar::Show));
}

void UIProgressBar::Show(float count) {
    uGUISlicedProgressBar->SetProgress(kiln::DivideOrZero(count, m_Total));
    ShowCount(m_TextProgress, Truncate(count), Truncate(m_Total));
}

void UIProgressNew::OnPropertyChange(PropertyObject& obj) {
    if (const auto value = ProgressOf(obj)) UpdateProgress(value->count, value->total, value->seconds);
}

void UIProgressNew::UpdateProgress(int32_t cur, int32_t all, float time) {
    if (!FillRectTrans || !MaskRectTrans) return;
    const kiln::Vector2 full = FillRectTrans->GetRect().Size();
    Tween::KillAllOf(MaskRectTrans);
    ApplyTweenSize(*MaskRectTrans, {kiln::DivideOrZero(cur, all) * full.x, full.y, time});
    ShowCount(ProgressTxt, cur, all);
}

void UIProgressRadial::OnPropertyChange(PropertyObject& obj) {
    const auto value = ProgressOf(obj);
    if (!value) return;
    value->isRefresh ? RefreshProgress(value->count, value->total, value->seconds)
                     : UpdateProgress(value->count, value->total);
}

void UIProgressRadial::UpdateProgress(int32_t cur, int32_t all) {
    Show(cur, all, 0);
}

void UIProgressRadial::RefreshProgress(int32_t offset, int32_t all, float time) {
    Show(Truncate(std::max(0.0, static_cast<double>(m_Curr) + offset)), all, time);
}

void UIProgressRadial::Show(int32_t cur, int32_t all, float time) {
    if (!FillImage) return;
    m_Curr = cur;
    ShowCount(ProgressTxt, cur, all);
    const float fill = kiln::DivideOrZero(cur, all);
    const kiln::Vector3 angles(0, 0, -360 * fill);
    Tween::KillAllOf(FillImage);
    Tween::KillAllOf(NeedleRectTrans);
    if (time > 0) {
        kiln::TweenFillAmount(*FillImage, fill, time);
        if (NeedleRectTrans) kiln::TweenLocalRotation(*NeedleRectTrans, angles, time);
    } else {
        FillImage->SetFillAmount(fill);
        if (NeedleRectTrans) NeedleRectTrans->SetLocalEulerAngles(angles);
    }
}

void UIProgressBar::Describe(kiln::Class<UIProgressBar>& type) {
    type.Summary("A sliced bar that counts up step by step. A lower count shows at once.");
    DescribeBinding(type)
        .StoredField("uGUISlicedProgressBar", &UIProgressBar::uGUISlicedProgressBar)
        .StoredField("m_TextProgress", &UIProgressBar::m_TextProgress)
        .Property("Current", &UIProgressBar::Current)
        .Property("Total", &UIProgressBar::Total)
        .Method("SetProgress", &UIProgressBar::SetProgress)
        .Method("InitProgress", &UIProgressBar::InitProgress)
        .Doc({"cur", "total"})
        .Method("RefreshProgress", &UIProgressBar::RefreshProgress)
        .Doc({"cur", "total", "duration"})
        .Method("DoProgress", &UIProgressBar::DoProgress)
        .Doc("Counts up to the current count from `offset` below it.", {"offset", "duration"})
        .Method("ClearTweener", &UIProgressBar::ClearTweener);
}

void UIProgressNew::Describe(kiln::Class<UIProgressNew>& type) {
    type.Summary("A full-size fill behind a mask that widens.");
    DescribeBinding(type)
        .StoredField("FillRectTrans", &UIProgressNew::FillRectTrans)
        .StoredField("MaskRectTrans", &UIProgressNew::MaskRectTrans)
        .StoredField("ProgressTxt", &UIProgressNew::ProgressTxt)
        .Method("UpdateProgress", &UIProgressNew::UpdateProgress)
        .Doc({"cur", "all", "time"});
}

void UIProgressRadial::Describe(kiln::Class<UIProgressRadial>& type) {
    type.Summary("A dial, whose needle goes clockwise.");
    DescribeBinding(type)
        .StoredField("FillImage", &UIProgressRadial::FillImage)
        .StoredField("NeedleRectTrans", &UIProgressRadial::NeedleRectTrans)
        .StoredField("ProgressTxt", &UIProgressRadial::ProgressTxt)
        .Method("UpdateProgress", &UIProgressRadial::UpdateProgress)
        .Doc({"cur", "all"})
        .Method("RefreshProgress", &UIProgressRadial::RefreshProgress)
        .Doc("Unlike the others, this adds to the count.", {"offset", "all", "time"});
}

KILN_CLASS(UIProgressBar, kiln::Behaviour);
KILN_CLASS(UIProgressNew, kiln::Behaviour);
KILN_CLASS(UIProgressRadial, kiln::Behaviour);

}  // namespace zib
