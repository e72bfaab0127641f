/*
 * Lets scripts drive a grid, a row or a column layout group by two routes: bound properties, which
 * switch the group or align its children, and numbered commands, which also set padding and
 * spacing. The three widgets differ mainly in the group they hold and share the helpers at the
 * top. Each entry point tests `m_Layout` before it uses the group, so the helpers can take it by
 * reference.
 */
#include "widgets/layout/layout_widgets.h"

#include "platform/reflect/class.h"

namespace zib {
namespace {

using kiln::TextAnchor;

void ApplyEnable(kiln::LayoutGroup& group, const PropertyObject& obj) {
    // Both the property's type and its kind of value must fit; a `LayoutEnable` that holds no bool
    // is passed over.
    if (obj.PropertyType == DynamicPropertyType::LayoutEnable && obj.TryAs<PropertyBool>())
        group.SetEnabled(FlagOf(obj));
}

/// Only the middle row of anchors counts.
void ApplyAnchorOrEnable(kiln::LayoutGroup& group, const PropertyObject& obj) {
    // Anything but an anchor goes on to `ApplyEnable`, so rows and columns take both properties
    // through this one call.
    if (obj.PropertyType != DynamicPropertyType::LayoutTextAnchor) return ApplyEnable(group, obj);
    const auto anchor = TextAnchor(IntegerOf(obj));
    // The integer comes from a script and may be out of range. One outside these bounds is
    // dropped, not clamped, and the alignment stays as it was.
    if (anchor >= TextAnchor::MiddleLeft && anchor <= TextAnchor::MiddleRight) group.SetChildAlignment(anchor);
}

/// The `Layout` command: on, then left, right, top and bottom.
template <class Group, class Spacing>
void SetUp(Group& group, const CommandArguments& arguments, Spacing spacing) {
    // `Spacing` is a pair for the grid (across and down) and a single number for a row or column.
    // The caller reads it from argument 6 before this runs, even when the flag then switches the
    // group off.
    group.SetEnabled(arguments.Flag(1));
    // Switching off leaves the padding and spacing as they were, so a later plain enable brings
    // the old look back.
    if (!arguments.Flag(1)) return;
    group.SetPadding({arguments.Integer(2), arguments.Integer(3), arguments.Integer(4), arguments.Integer(5)});
    group.SetSpacing(spacing);
}

}  // namespace

void UIGridLayout::OnPropertyChange(PropertyObject& obj) {
    // A grid takes only the on and off property; an anchor sent to it has no effect.
    if (m_Layout) ApplyEnable(*m_Layout, obj);
}

void UIGridLayout::OnCommand(UIGridLayoutCMDType command, const CommandArguments& arguments) {
    using enum UIGridLayoutCMDType;
    // This guards all the commands, `Refresh` too, although that one does not touch the group
    // itself.
    if (!m_Layout) return;
    switch (command) {
        case Layout: return SetUp(*m_Layout, arguments, arguments.Pair(6));
        case Spacing: return m_Layout->SetSpacing(arguments.Pair(1));
        case Enable: return m_Layout->SetEnabled(arguments.Flag(2));  // The scripts put it second.
        case ColumCt: return m_Layout->SetConstraintCount(arguments.Integer(1));
        // Rebuilds from this widget's own rectangle, at once, so that code running next can read
        // the new places of the children.
        case Refresh: return kiln::Layout::RebuildImmediately(GetRectTransform());
    }
}

void UIHorizontalLayout::OnPropertyChange(PropertyObject& obj) {
    if (m_Layout) ApplyAnchorOrEnable(*m_Layout, obj);
}

// A row has no `Refresh`, unlike the grid and the column. Values that match no case do nothing.
void UIHorizontalLayout::OnCommand(UIHorLayoutCMDType command, const CommandArguments& arguments) {
    using enum UIHorLayoutCMDType;
    if (!m_Layout) return;
    switch (command) {
        // With the arguments true, 10, 10, 5, 5, 8 the row is switched on, padded by 10 at the
        // left and right and 5 at the top and bottom, and its children stand 8 apart.
        case Layout: return SetUp(*m_Layout, arguments, arguments.Number(6));
        case Spacing: return m_Layout->SetSpacing(arguments.Number(1));
    }
}

void UIVerticalLayout::OnPropertyChange(PropertyObject& obj) {
    // The column shares the row's rule for anchors, so it too can only be aligned to the middle
    // row of them.
    if (m_Layout) ApplyAnchorOrEnable(*m_Layout, obj);
}

void UIVerticalLayout::OnCommand(UIVerLayoutCMDType command, const CommandArguments& arguments) {
    using enum UIVerLayoutCMDType;
    if (!m_Layout) return;
    switch (command) {
        case Layout: return SetUp(*m_Layout, arguments, arguments.Number(6));
        case Spacing: return m_Layout->SetSpacing(arguments.Number(1));
        case Refresh: return kiln::Layout::RebuildImmediately(GetRectTransform());
    }
}

void UIGridLayout::Describe(kiln::Class<UIGridLayout>& type) {
    type.Summary("Lays out its children in a grid of cells.");
    // No method of this class sets `m_Layout`; it is private and filled through the stored field
    // described here. The row and the column do the same.
    DescribeBinding(type)
        .StoredField("m_Layout", &UIGridLayout::m_Layout)
        .Doc("The grid layout group that the commands tune; none, and they do nothing.");
}

void UIHorizontalLayout::Describe(kiln::Class<UIHorizontalLayout>& type) {
    type.Summary("Lays out its children in a row.");
    DescribeBinding(type)
        .StoredField("m_Layout", &UIHorizontalLayout::m_Layout)
        .Doc("The row's layout group that the commands tune; none, and they do nothing.");
}

void UIVerticalLayout::Describe(kiln::Class<UIVerticalLayout>& type) {
    type.Summary("Lays out its children in a column.");
    DescribeBinding(type)
        .StoredField("m_Layout", &UIVerticalLayout::m_Layout)
        .Doc("The column's layout group that the commands tune; none, and they do nothing.");
}

KILN_CLASS(UIGridLayout, kiln::Behaviour);
KILN_CLASS(UIHorizontalLayout, kiln::Behaviour);
KILN_CLASS(UIVerticalLayout, kiln::Behaviour);
// The names repeat the enumerators in the header. A new command needs its name here, a line in the
// summary and a case in `OnCommand`.
KILN_ENUM(UIGridLayoutCMDType, Layout, Spacing, Enable, ColumCt, Refresh);
KILN_ENUM_SUMMARY(UIGridLayoutCMDType,
                  "The commands that a grid layout widget takes, reading their arguments from `LuaCommandStack.Stack` "
                  "from 1. Without "
                  "a layout group in `m_Layout` they do nothing.",
                  "Layout: Switches the layout on or off by the flag of argument 1; when on, pads it by arguments 2 to "
                  "5 (left, right, "
                  "top, bottom) and spaces its cells by arguments 6 and 7 (across, down).",
                  "Spacing: Spaces the cells by arguments 1 and 2, across and down.",
                  "Enable: Switches the layout on or off by the flag of argument 2; argument 1 is not read.",
                  "ColumCt: Sets the number of columns, or of rows as the grid is constrained, to argument 1.",
                  "Refresh: Lays the children out again at once; no arguments.");
KILN_ENUM(UIHorLayoutCMDType, Layout, Spacing);
KILN_ENUM_SUMMARY(UIHorLayoutCMDType,
                  "The commands that a horizontal layout widget takes, reading their arguments from "
                  "`LuaCommandStack.Stack` from 1. Without a layout group in `m_Layout` they do nothing.",
                  "Layout: Switches the row on or off by the flag of argument 1; when on, pads it by arguments 2 to 5 "
                  "(left, right, top, bottom) and spaces its children by argument 6.",
                  "Spacing: Spaces the children by argument 1.");
KILN_ENUM(UIVerLayoutCMDType, Layout, Spacing, Refresh);
KILN_ENUM_SUMMARY(UIVerLayoutCMDType,
                  "The commands that a vertical layout widget takes, reading their arguments from "
                  "`LuaCommandStack.Stack` from 1. Without a layout group in `m_Layout` they do nothing.",
                  "Layout: Switches the column on or off by the flag of argument 1; when on, pads it by arguments 2 to "
                  "5 (left, right, top, bottom) and spaces its children by argument 6.",
                  "Spacing: Spaces the children by argument 1.",
                  "Refresh: Lays the children out again at once; no arguments.");

}  // namespace zib
