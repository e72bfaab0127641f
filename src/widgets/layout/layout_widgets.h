/*
 * Declares three widgets of one pattern, each a bound widget that hears property changes and also
 * takes commands from its own enum. Both routes end at the layout group in `m_Layout`, the only
 * state the widgets add.
 */
#pragma once

#include "platform/toolkit/layout/grid_layout_group.h"
#include "platform/toolkit/layout/linear_layout_group.h"
#include "widgets/bound_widget.h"
#include "widgets/command.h"

// These let a script switch and tune the layout group that their template names. Without one they do nothing.

namespace zib {

// Scripts send these as numbers counted from 1, so a new command belongs at the end, or the later
// ones shift.
enum class UIGridLayoutCMDType { Layout = 1, Spacing, Enable, ColumCt, Refresh };

class UIGridLayout final : public BoundWidget<>, public Commanded<UIGridLayoutCMDType> {
public:
    static void Describe(kiln::Class<UIGridLayout>& type);

    void OnPropertyChange(PropertyObject& obj) override;

private:
    void OnCommand(UIGridLayoutCMDType command, const CommandArguments& arguments) override;

    // May be empty; the handlers test it on every call.
    kiln::Handle<kiln::GridLayoutGroup> m_Layout;
};

enum class UIHorLayoutCMDType { Layout = 1, Spacing };

class UIHorizontalLayout final : public BoundWidget<>, public Commanded<UIHorLayoutCMDType> {
public:
    static void Describe(kiln::Class<UIHorizontalLayout>& type);

    void OnPropertyChange(PropertyObject& obj) override;

private:
    void OnCommand(UIHorLayoutCMDType command, const CommandArguments& arguments) override;

    kiln::Handle<kiln::HorizontalLayoutGroup> m_Layout;
};

// The numbers are not shared between the enums: `Refresh` is 3 here and 5 for the grid.
enum class UIVerLayoutCMDType { Layout = 1, Spacing, Refresh };

class UIVerticalLayout final : public BoundWidget<>, public Commanded<UIVerLayoutCMDType> {
public:
    static void Describe(kiln::Class<UIVerticalLayout>& type);

    void OnPropertyChange(PropertyObject& obj) override;

private:
    void OnCommand(UIVerLayoutCMDType command, const CommandArguments& arguments) override;

    kiln::Handle<kiln::VerticalLayoutGroup> m_Layout;
};

}  // namespace zib
