#pragma once

#include "platform/toolkit/graphics/image.h"
#include "platform/toolkit/graphics/text.h"
#include "platform/tween/tween.h"
#include "widgets/bound_widget.h"
#include "widgets/progress/ugui_sliced_progress_bar.h"

// Three ways to show a count out of a total, also as a text "3/10". `Progress` shows it at once, and `RefreshProgress`
// over the seconds in its third number. A total of 0 shows as no progress.

namespace zib {

/// A sliced bar that counts up step by step. A lower count shows at once.
class UIProgressBar final : public BoundWidget<> {
public:
    static void Describe(kiln::Class<UIProgressBar>& type);

    void OnPropertyChange(PropertyObject& obj) override;

    float Current() const { return m_Current; }
    float Total() const { return m_Total; }

    void SetProgress() { Show(m_Current); }
    void InitProgress(int32_t cur, int32_t total);
    void RefreshProgress(int32_t cur, int32_t total, float duration);
    /// Counts up to the current count from `offset` below it.
    void DoProgress(float offset, float duration);
    void ClearTweener() { m_Tweener.Kill(); }

private:
    void OnDisable() override { ClearTweener(); }
    void OnDestroy() override { ClearTweener(); }
    void Show(float count);

    kiln::Handle<UGUISlicedProgressBar> uGUISlicedProgressBar;
    kiln::Handle<kiln::Text> m_TextProgress;
    float m_Current = 0;
    float m_Total = 0;
    kiln::Tween m_Tweener;
};

/// A full-size fill behind a mask that widens.
class UIProgressNew final : public BoundWidget<> {
public:
    static void Describe(kiln::Class<UIProgressNew>& type);

    void OnPropertyChange(PropertyObject& obj) override;
    void UpdateProgress(int32_t cur, int32_t all, float time);

private:
    kiln::Handle<kiln::RectTransform> FillRectTrans;
    kiln::Handle<kiln::RectTransform> MaskRectTrans;
    kiln::Handle<kiln::Text> ProgressTxt;
};

/// A dial, whose needle goes clockwise.
class UIProgressRadial final : public BoundWidget<> {
public:
    static void Describe(kiln::Class<UIProgressRadial>& type);

    void OnPropertyChange(PropertyObject& obj) override;
    void UpdateProgress(int32_t cur, int32_t all);
    /// Unlike the others, this adds to the count.
    void RefreshProgress(int32_t offset, int32_t all, float time);

private:
    void Show(int32_t cur, int32_t all, float time);

    kiln::Handle<kiln::Image> FillImage;
    kiln::Handle<kiln::RectTransform> NeedleRectTrans;
    kiln::Handle<kiln::Text> ProgressTxt;
    int32_t m_Curr = 0;
};

}  // namespace zib
