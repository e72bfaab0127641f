/*
 * Turns a count and a total sent by a script into three kinds of display. Each widget's
 * `OnPropertyChange` reads the property through `ProgressOf` and calls its own update, which works
 * out the share, moves the bar, mask or dial, and writes the text through `ShowCount`. A running
 * animation is killed before the next one starts, so that two do not drive the same part. The
 * sliced bar and the dial remember their count; the masked fill keeps none.
 */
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
    // Only `RefreshProgress` carries a time: (3, 10, 2) means 3 of 10 over 2 seconds, while for
    // `Progress` the third number is dropped and the seconds are 0.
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
    // Stopped first, because the next step of an old count would draw over the value shown here.
    ClearTweener();
    m_Current = cur;
    m_Total = total;
    SetProgress();
}

// From a count of 3, a refresh to 12 of 10 is capped to 10, which is a gain of 7, and counts from
// 3 to 10. `m_Current` takes the goal at once, so a refresh that arrives during a count starts
// from the earlier goal and not from the number on show.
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
    // The start is worked back from the goal: `m_Current` 10 and an offset of 7 run from 3 to 10.
    // The tween calls `Show` on this object, so it must not outlast it; `OnDisable` and
    // `OnDestroy` kill it for that reason.
    m_Tweener = TweenLinearly(m_Current - offset, m_Current, duration, kiln::Bind(this, &UIProgressBar::Show));
}

// The bar takes the fractional count and the text its whole part: 3.7 of 10 fills 0.37 and reads
// "3/10".
void UIProgressBar::Show(float count) {
    uGUISlicedProgressBar->SetProgress(kiln::DivideOrZero(count, m_Total));
    ShowCount(m_TextProgress, Truncate(count), Truncate(m_Total));
}

void UIProgressNew::OnPropertyChange(PropertyObject& obj) {
    if (const auto value = ProgressOf(obj)) UpdateProgress(value->count, value->total, value->seconds);
}

void UIProgressNew::UpdateProgress(int32_t cur, int32_t all, float time) {
    if (!FillRectTrans || !MaskRectTrans) return;
    // Measured on each call, so the mask goes by the fill's present size even after a layout
    // change.
    const kiln::Vector2 full = FillRectTrans->GetRect().Size();
    Tween::KillAllOf(MaskRectTrans);
    // For 3 of 10 on a fill 200 wide, the mask becomes 60 wide at the fill's full height. The
    // share is not capped, so a count above the total asks for a mask wider than the fill.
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
    // A count of 4 with an offset of -6 gives 0, not -2. The sum is taken as a double, which holds
    // the sum of two 32-bit integers exactly, where adding them as `int32_t` could overflow.
    Show(Truncate(std::max(0.0, static_cast<double>(m_Curr) + offset)), all, time);
}

void UIProgressRadial::Show(int32_t cur, int32_t all, float time) {
    // Without a fill image nothing is shown and `m_Curr` stays as it was, so offsets do not add up
    // meanwhile.
    if (!FillImage) return;
    // The remembered count and the text change at once; the time applies to the fill and the
    // needle alone.
    m_Curr = cur;
    ShowCount(ProgressTxt, cur, all);
    const float fill = kiln::DivideOrZero(cur, all);
    // A negative z angle turns clockwise: a share of 0.25 gives -90 degrees.
    const kiln::Vector3 angles(0, 0, -360 * fill);
    // Needed for the immediate case too, since a tween left running would overwrite the values set
    // below.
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
        .Doc("The sliced bar that shows the share.")
        .StoredField("m_TextProgress", &UIProgressBar::m_TextProgress)
        .Doc("Shows the count as \"3/10\"; none shows no text.")
        .Property("Current", &UIProgressBar::Current)
        .Doc("The count shown, or being counted up to.")
        .Property("Total", &UIProgressBar::Total)
        .Doc("The total that the count is a share of; 0 shows no progress.")
        .Method("SetProgress", &UIProgressBar::SetProgress)
        .Doc("Shows the current count again, at once.")
        .Method("InitProgress", &UIProgressBar::InitProgress)
        .Doc("Shows the count out of the total at once, stopping a count under way.", {"cur", "total"})
        .Method("RefreshProgress", &UIProgressBar::RefreshProgress)
        .Doc("Counts up to `cur`, at most the total, over the seconds; a count that does not grow shows at once.",
             {"cur", "total", "duration"})
        .Method("DoProgress", &UIProgressBar::DoProgress)
        .Doc("Counts up to the current count from `offset` below it.", {"offset", "duration"})
        .Method("ClearTweener", &UIProgressBar::ClearTweener)
        .Doc("Stops a count under way where it stands.");
}

void UIProgressNew::Describe(kiln::Class<UIProgressNew>& type) {
    type.Summary("A full-size fill behind a mask that widens.");
    DescribeBinding(type)
        .StoredField("FillRectTrans", &UIProgressNew::FillRectTrans)
        .Doc("The full-size fill, whose size is the mask's at a full count.")
        .StoredField("MaskRectTrans", &UIProgressNew::MaskRectTrans)
        .Doc("The mask that widens with the count.")
        .StoredField("ProgressTxt", &UIProgressNew::ProgressTxt)
        .Doc("Shows the count as \"3/10\"; none shows no text.")
        .Method("UpdateProgress", &UIProgressNew::UpdateProgress)
        .Doc("Widens or narrows the mask to the count's share of `all` over the seconds, at once for 0.",
             {"cur", "all", "time"});
}

void UIProgressRadial::Describe(kiln::Class<UIProgressRadial>& type) {
    type.Summary("A dial, whose needle goes clockwise.");
    DescribeBinding(type)
        .StoredField("FillImage", &UIProgressRadial::FillImage)
        .Doc("The dial's filled image, which fills clockwise with the share.")
        .StoredField("NeedleRectTrans", &UIProgressRadial::NeedleRectTrans)
        .Doc("The needle, turned clockwise with the share; none turns nothing.")
        .StoredField("ProgressTxt", &UIProgressRadial::ProgressTxt)
        .Doc("Shows the count as \"3/10\"; none shows no text.")
        .Method("UpdateProgress", &UIProgressRadial::UpdateProgress)
        .Doc("Shows the count out of `all` at once.", {"cur", "all"})
        .Method("RefreshProgress", &UIProgressRadial::RefreshProgress)
        .Doc("Unlike the others, this adds to the count.", {"offset", "all", "time"});
}

KILN_CLASS(UIProgressBar, kiln::Behaviour);
KILN_CLASS(UIProgressNew, kiln::Behaviour);
KILN_CLASS(UIProgressRadial, kiln::Behaviour);

}  // namespace zib
