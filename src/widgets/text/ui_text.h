#pragma once

#include <string>

#include "platform/toolkit/graphics/text.h"
#include "platform/tween/tween.h"
#include "widgets/bound_widget.h"
#include "widgets/command.h"

namespace zib {

enum class UITextCMDType {
    FontSize = 1,
    ThickOutline,
    ThickOutlineShadow,
    FontLineSpace,
    BestFitSize,
    EnableThickOutline,
    EnableThickOutlineShadow,
    ScrollNum
};

/// A text that a script fills, styles and can make count up.
class UIText : public BoundWidget<kiln::Text>, public Commanded<UITextCMDType> {
public:
    static void Describe(kiln::Class<UIText>& type);

    void OnPropertyChange(PropertyObject& obj) override;
    /// Stops a rolling number where it is.
    void ClearTweener() { m_Tweener.Kill(); }

    bool LimitWidth = false;  ///< A script's text that is wider than the rectangle is cut, and ends in "...".

protected:
    void OnCommand(UITextCMDType command, const CommandArguments& arguments) override;

private:
    std::string CutToWidth(const std::string& value) const;
    void ChangeFontSize(int size);
    void StyleOutline(const CommandArguments& arguments);
    void StyleShadow(const CommandArguments& arguments);
    void RollNumber(int from, int to, float duration);

    kiln::Tween m_Tweener;
};

/// A distance-field text that a script fills.
class UISdfText final : public BoundWidget<kiln::SdfText>, public ICommand {
public:
    static void Describe(kiln::Class<UISdfText>& type);

    void OnPropertyChange(PropertyObject& obj) override;
    void Execute(int32_t /*type*/) override {}
};

}  // namespace zib
