/*
 * Turns a script's `Alpha` property into the opacity and pointer blocking of the canvas group on
 * the same object.
 */
#include "widgets/layout/ui_canvas_group.h"

#include "platform/reflect/class.h"
#include "platform/toolkit/canvas/canvas_group.h"

namespace zib {

void UICanvasGroup::OnPropertyChange(PropertyObject& obj) {
    if (obj.PropertyType != DynamicPropertyType::Alpha || !obj.TryAs<PropertyFloat>()) return;
    kiln::CanvasGroup& canvasGroup = *GetComponent<kiln::CanvasGroup>();
    canvasGroup.SetAlpha(NumberOf(obj));
    // Only zero or less lets the pointer through; at 0.01 the group still blocks it.
    canvasGroup.SetBlocksRaycasts(NumberOf(obj) > 0);
}

void UICanvasGroup::Describe(kiln::Class<UICanvasGroup>& type) {
    type.Summary("Lets a script fade the canvas group on its object. Faded out, the group lets the pointer through.");
    // `OnPropertyChange` uses the group without testing for it and rests on this requirement.
    DescribeBinding(type).Requires<kiln::CanvasGroup>();
}

KILN_CLASS(UICanvasGroup, kiln::Behaviour);

}  // namespace zib
