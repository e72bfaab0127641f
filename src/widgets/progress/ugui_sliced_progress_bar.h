#pragma once

#include "platform/toolkit/graphics/image.h"

namespace zib {

enum class ProgressBarType { Bar, Circle };

/// Shows a progress in 0..1 by growing a sliced image, so that its ends keep their shape, or by filling a round one. A
/// knob can ride at the bar's end.
class UGUISlicedProgressBar final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<UGUISlicedProgressBar>& type);

    float Progress() const { return mProgress; }
    void SetProgress(float progress);

    // The bar's length at progress 1, and its least length.
    float MaxWidth() const { return mMaxWidth; }
    void SetMaxWidth(float width) { mMaxWidth = width; }
    void SetMinWidth(float width) { mMinWidth = width; }

    kiln::Handle<kiln::Image> GetProgressBarImg() const { return progressBar; }
    void SetFrontImage(kiln::Handle<kiln::Image> image) { progressBar = std::move(image); }

    /// Sets the bar's length, whatever the progress.
    void SetProgressWidth(float p);
    /// Gives the whole display, which is this object, its parent and its parent's parent, another length.
    void UpdateProgressContent(float maxWidth);

private:
    void OnUpdate() override { Refresh(); }
    void Refresh();
    int Axis() const { return bWidth ? 0 : 1; }
    void SetLength(kiln::Component& part, float length) const;

    ProgressBarType type = ProgressBarType::Bar;
    kiln::Handle<kiln::Image> progressBar;
    kiln::Handle<kiln::GameObject> slider;  ///< The knob.
    bool bWidth = true;                     ///< Otherwise it grows in height.
    float mMaxWidth = 1;
    float mMinWidth = 0;
    float mProgress = 1;
    bool mDirty = false;
    float rightBorder = 2;
    // Whether the knob shows at progress 0, and at 1.
    bool InitShowSlider = false;
    bool EndShowSlider = false;
};

}  // namespace zib
