/*
 * Draws a progress as the length or the fill amount of one image, and places the knob to match.
 * `SetProgress` stores the value, raises `mDirty` and calls `Refresh`, which takes the flag down
 * and draws; `OnUpdate` calls `Refresh` as well, which does nothing while the flag is down.
 * Setting a new length limit does not raise the flag, so it shows with the next `SetProgress`.
 */
#include "widgets/progress/ugui_sliced_progress_bar.h"

#include "platform/reflect/class.h"

namespace zib {

void UGUISlicedProgressBar::SetProgress(float progress) {
    mProgress = kiln::Clamp01(progress);
    mDirty = true;
    Refresh();
}

// Caps the length at `mMaxWidth`, but leaves `mProgress` and the knob alone, so the next
// `SetProgress` replaces it.
void UGUISlicedProgressBar::SetProgressWidth(float p) {
    SetLength(*progressBar, std::min(p, mMaxWidth));
}

// With `rightBorder` at 2, a `maxWidth` of 200 gives both ancestors 200 and this object 198. The
// object must therefore have a parent and a grandparent. The bar image keeps its length until the
// next redraw.
void UGUISlicedProgressBar::UpdateProgressContent(float maxWidth) {
    const auto parent = GetTransform().Parent();
    SetLength(*parent->Parent(), maxWidth);
    SetLength(*parent, maxWidth);
    SetLength(*this, maxWidth - rightBorder);
    mMaxWidth = maxWidth;
}

void UGUISlicedProgressBar::SetLength(kiln::Component& part, float length) const {
    kiln::Vector2 size = part.GetRectTransform().SizeDelta();
    // `Axis()` is 0 for x and 1 for y, so one index picks the growing side and the other side
    // keeps its size.
    size[Axis()] = length;
    part.GetRectTransform().SetSizeDelta(size);
}

void UGUISlicedProgressBar::Refresh() {
    if (!std::exchange(mDirty, false) || !progressBar) return;
    // With limits of 20 and 200, a progress of 0.5 gives 100, while 0.05 would give 10 and is held
    // at 20. A round bar ignores both limits.
    const float length = std::max(mMinWidth, mProgress * mMaxWidth);
    type == ProgressBarType::Circle ? progressBar->SetFillAmount(mProgress) : SetLength(*progressBar, length);
    if (!slider) return;
    if (type == ProgressBarType::Bar) {
        kiln::Vector3 position = slider->GetTransform().LocalPosition();
        // The bar's position plus its length is its far end, provided that bar and knob share a
        // parent and the bar's pivot is at its starting end.
        position[Axis()] = length + progressBar->GetTransform().LocalPosition()[Axis()];
        slider->GetTransform().SetLocalPosition(position);
    }
    // Strictly between 0 and 1 the knob shows whatever the flags say; each flag decides for one
    // end. This holds for a round bar too.
    slider->SetActive((mProgress > 0 || InitShowSlider) && (mProgress < 1 || EndShowSlider));
}

void UGUISlicedProgressBar::Describe(kiln::Class<UGUISlicedProgressBar>& type) {
    using Bar = UGUISlicedProgressBar;
    type.Summary(
            "Shows a progress in 0..1 by growing a sliced image, so that its ends keep their shape, or by filling a "
            "round one. A knob can ride at the bar's end.")
        .Stored("barType", &Bar::type)  // In a template, "type" names the class.
        .StoredField("progressBar", &Bar::progressBar)
        .Doc("The image that grows, or fills round.")
        .StoredField("slider", &Bar::slider)
        .Doc("The knob.")
        .StoredField("bWidth", &Bar::bWidth)
        .Doc("Otherwise it grows in height.")
        .StoredField("rightBorder", &Bar::rightBorder)
        .Doc("Taken off the bar's length when `UpdateProgressContent` lengthens the display.")
        .StoredField("InitShowSlider", &Bar::InitShowSlider)
        .Doc("Whether the knob shows at progress 0.")
        .StoredField("EndShowSlider", &Bar::EndShowSlider)
        .Doc("Whether the knob shows at progress 1.")
        .Stored("mMaxWidth", &Bar::mMaxWidth)
        .Stored("mMinWidth", &Bar::mMinWidth)
        .Stored("mProgress", &Bar::mProgress)
        .Stored("mDirty", &Bar::mDirty)
        .Field("type", &Bar::type)
        .Doc("Whether the bar grows (`Bar`) or fills round (`Circle`).")
        .Property("Progress", &Bar::Progress, &Bar::SetProgress)
        .Doc("The progress shown, from 0 to 1; setting it redraws the bar in the next update.")
        .Property("MaxWidth", &Bar::MaxWidth)
        .Doc("The bar's length at progress 1.")
        .Method("SetMaxWidth", &Bar::SetMaxWidth)
        .Doc("Sets the bar's length at progress 1.", {"width"})
        .Method("SetMinWidth", &Bar::SetMinWidth)
        .Doc("Sets the bar's least length, which it keeps at low progress.", {"width"})
        .Method("GetProgressBarImg", &Bar::GetProgressBarImg)
        .Doc("The image that grows, or fills round.")
        .Method("SetFrontImage", &Bar::SetFrontImage)
        .Doc("Sets the image that grows, or fills round.", {"image"})
        .Method("SetProgressWidth", &Bar::SetProgressWidth)
        .Doc("Sets the bar's length, whatever the progress.", {"p"})
        .Method("UpdateProgressContent", &Bar::UpdateProgressContent)
        .Doc("Gives the whole display, which is this object, its parent and its parent's parent, another length.",
             {"maxWidth"});
}

KILN_CLASS(UGUISlicedProgressBar, kiln::Behaviour);
KILN_ENUM(ProgressBarType, Bar, Circle);
KILN_ENUM_SUMMARY(ProgressBarType, "The kinds of progress bar.",
                  "Bar: The bar grows along its axis, from its least width to its full one, and the slider rides its "
                  "end.",
                  "Circle: The bar's image fills round by the share done; the slider stays where it is.");

}  // namespace zib
