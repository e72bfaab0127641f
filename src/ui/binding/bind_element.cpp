#include "ui/binding/bind_element.h"

#include "platform/reflect/class.h"

namespace zib {

void PropInfo::Describe(kiln::Class<PropInfo>& type) {
    type.Summary("One bindable property or event of a widget.")
        .StoredField("Key", &PropInfo::Key)
        .Doc("The scripts' name for the property, or for the event's handler.")
        .StoredField("PropertyKey", &PropInfo::PropertyKey)
        .Doc("The widget's index in its meta's `BindElements`.")
        .StoredField("PropType", &PropInfo::PropType)
        .Doc("What the binding stands for, a `DynamicPropertyType`.")
        .Constructor<>()
        .Doc("An empty binding.");
}

void UIBindInfo::Describe(kiln::Class<UIBindInfo>& type) {
    type.Summary("All that a widget offers to the scripts, as its template lists it.")
        .StoredField("m_Properties", &UIBindInfo::m_Properties)
        .Doc("The widget's bindings, one an entry.")
        .Constructor<>()
        .Doc("A widget that offers nothing.");
}

KILN_ENUM(DynamicPropertyType, Active, Text, Font, Size, Material, Sprite, Click, Interactable, Color, List, CMD,
          AnchorPosition, TextFloat, Progress, Alpha, CountDown, OnValueChange, UrlImage, OnPointerDown, OnScrollChange,
          LoopList, OnInputValueChanged, OnPointerUp, CompositeImage, LocalRotation, LocalPosition, Scale, Position,
          Enable, RefreshProgress, ToggleOn, SliderValue, SliderRange, OnDrag, OperateInit, OperateTarTime,
          OnOperateTimeOut, TweenSize, TweenAnchorPos, FillAmount, OnAutoJum, SkeletonDataAsset, TweenPosition,
          AnimCustomEvent, Parent, SiblingIndex, OnInputBegain, OnInputEnd, Pivot, ImgType, TxtAlignment, TxtOutLine,
          TxtShadw, TxtGradient, LayoutTextAnchor, LayoutEnable, MultPrefabLoopList, MapLine, AnchorOffset,
          OnDropdownChanged, DownLoadCallBack, PassEventEffectRect, ButtonPassThroughRect, OnEraseFinish, OnBeginDrag,
          OnEndDrag, OnOperation, TweenScale, Anchors);
KILN_ENUM_SUMMARY(
    DynamicPropertyType,
    "What a binding stands for: a property of a widget, or one of its events. Templates and scripts hold the numbers.");
KILN_CLASS(PropInfo);
KILN_CLASS(UIBindInfo);
KILN_CLASS(IBindElement);
KILN_SUMMARY(IBindElement, "A component that a `UIMeta` can drive.");
KILN_CLASS(ICommand);
KILN_SUMMARY(ICommand, "A widget that takes numbered commands, whose arguments it reads from the `CommandStack`.");

}  // namespace zib
