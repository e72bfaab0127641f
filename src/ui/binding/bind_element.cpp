/*
 * Registers with the reflection layer what is needed to bind widgets to scripts: two stored
 * records, the enumeration of binding kinds and two widget interfaces. A widget's `UIBindInfo`
 * holds `PropInfo` entries, each tying a script name to a widget's index and a kind. The kind
 * settles the route of a value: `FindCommonPropertyWriter` returns a writer for kinds that are not
 * tied to one sort of widget, and null for the others, whose values are for the widget's own
 * `OnPropertyChange`. Events run the other way, from the widget to the script function that the
 * entry names.
 */
#include "ui/binding/bind_element.h"

#include "platform/reflect/class.h"

namespace zib {

// An entry is read as a whole. With `Key` "title", `PropertyKey` 2 and `PropType` `Text`, the
// scripts' property "title" drives the shown text of the widget at index 2 of the meta's
// `BindElements`. For an event kind such as `Click`, `Key` names the handler to call instead, so
// the kind has to be known before the key can be understood.
void PropInfo::Describe(kiln::Class<PropInfo>& type) {
    // The default constructor leaves `PropertyKey` at 0 and `PropType` at `Active`, a kind that
    // real bindings use too, so a fresh entry is told apart by its empty `Key` and not by its
    // kind.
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

// One widget may have several entries with the same `PropertyKey`: a text whose string, colour and
// visibility are bound has three, of kinds `Text`, `Color` and `Active`. A merge into another meta
// has to renumber each of them, which is why `GetUIBindInfo` hands this record out by a reference
// that can be changed.
void UIBindInfo::Describe(kiln::Class<UIBindInfo>& type) {
    type.Summary("All that a widget offers to the scripts, as its template lists it.")
        .StoredField("m_Properties", &UIBindInfo::m_Properties)
        .Doc("The widget's bindings, one an entry.")
        .Constructor<>()
        .Doc("A widget that offers nothing.");
}

// The names have to match the enumerators of `DynamicPropertyType` letter for letter, and a new
// kind needs a description below as well. Because templates and scripts hold the numbers, an
// existing enumerator has to keep its value: with consecutive numbers, one kind put in before
// `Text` would turn a stored `Font` into `Text`. A new kind that is not tied to one sort of widget
// also needs a case in `FindCommonPropertyWriter`.
KILN_ENUM(DynamicPropertyType, Active, Text, Font, Size, Material, Sprite, Click, Interactable, Color, List, CMD,
          AnchorPosition, TextFloat, Progress, Alpha, CountDown, OnValueChange, UrlImage, OnPointerDown, OnScrollChange,
          LoopList, OnInputValueChanged, OnPointerUp, CompositeImage, LocalRotation, LocalPosition, Scale, Position,
          Enable, RefreshProgress, ToggleOn, SliderValue, SliderRange, OnDrag, OperateInit, OperateTarTime,
          OnOperateTimeOut, TweenSize, TweenAnchorPos, FillAmount, OnAutoJum, SkeletonDataAsset, TweenPosition,
          AnimCustomEvent, Parent, SiblingIndex, OnInputBegain, OnInputEnd, Pivot, ImgType, TxtAlignment, TxtOutLine,
          TxtShadw, TxtGradient, LayoutTextAnchor, LayoutEnable, MultPrefabLoopList, MapLine, AnchorOffset,
          OnDropdownChanged, DownLoadCallBack, PassEventEffectRect, ButtonPassThroughRect, OnEraseFinish, OnBeginDrag,
          OnEndDrag, OnOperation, TweenScale, Anchors);
// The descriptions follow the order of the list above, each starting with its kind's name.
// Neighbouring string literals are joined by the language, which the wrapped descriptions rely on,
// so a comma lost between two kinds would silently run their texts together. The adder named in a
// text has to agree with the code: `AddV2` for `Size` goes with the `PropertyV2` that its writer
// casts to. Sets of four numbers differ in layout: `AnchorOffset` begins with the upper right
// corner, `Anchors` with the lower left.
KILN_ENUM_SUMMARY(
    DynamicPropertyType,
    "What a binding stands for: a property of a widget, or one of its events. Templates and scripts hold the numbers. "
    "A property is made by its adder on the meta (`UIFoundationDynamic.luaProp`), named below by the value it takes; "
    "an "
    "event arrives at the meta's function with the widget's key, the meta and the values named.",
    "Active: A flag (`AddBool`) that shows or hides the widget's object; any widget.",
    "Text: A text (`AddString`) shown by a text, a distance-field text or an input field; a text widget with "
    "`LimitWidth` cuts it to its width.",
    "Font: The path (`AddString`) of the font that a text loads and shows.",
    "Size: Two numbers (`AddV2`), the width and height of the widget's rectangle; any widget.",
    "Material: The path (`AddString`) of the material that an image loads; it clears the sprite unless `MatAndSprite`.",
    "Sprite: The path (`AddString`) of the picture that an image or raw image loads; it clears the material unless "
    "`MatAndSprite`.",
    "Click: An event of a click: a button brings its scene object, a tab button nothing (and leaves its switching to "
    "the script).",
    "Interactable: A flag (`AddBool`) saying whether a button takes presses.",
    "Color: Three numbers (`AddV3`), red, green and blue from 0 to 1, for a text or an image; the alpha becomes 1.",
    "List: The list widget (`UIListView`) at the key, from `meta:GetListView(key)`.",
    "CMD: A command (`AddCMD`): `Execute(number)` runs the widget's command of that number, with the arguments of "
    "`LuaCommandStack.Stack`.",
    "AnchorPosition: Two numbers (`AddV2`), the widget's place from its anchors; any widget.",
    "TextFloat: A number (`AddFloat`) that a text shows as its text.",
    "Progress: Three numbers (`AddV3`) for a progress bar: the count done and the total, shown at once; the third is "
    "not read.",
    "Alpha: A number (`AddFloat`) from 0 to 1, the opacity of a canvas group, which takes no touches at 0.",
    "CountDown: An integer (`AddInt`) of seconds that a count-down shows running down; 0 or less hides it.",
    "OnValueChange: An event of a change: a tab group brings the tab's state and its index, a web image nothing once "
    "a picture is shown.",
    "UrlImage: A URL (`AddString`) whose picture a web image downloads and shows; empty clears it.",
    "OnPointerDown: An event of a press on a button (no values) or on a scratch-off (the length scratched so far).",
    "OnScrollChange: An event of a list's content moving 10 units or more since the last report, with its place as "
    "two numbers.",
    "LoopList: The recycling list (`UIMutableLoopListView`) at the key, from `meta:GetMutableLoopListView(key)`.",
    "OnInputValueChanged: An event of an input field's text changing, with the new text.",
    "OnPointerUp: An event of a release on a button (no values) or on a scratch-off (the length scratched so far).",
    "CompositeImage: A text (`AddString`) for a web image: a URL to download, or else the path of a packed texture.",
    "LocalRotation: Three numbers (`AddV3`), the object's turn about x, y and z in its parent, in degrees; any widget.",
    "LocalPosition: Three numbers (`AddV3`), the object's place in its parent; any widget.",
    "Scale: Three numbers (`AddV3`), the object's scale in its parent; any widget.",
    "Position: Three numbers (`AddV3`), the object's place in the world; any widget.",
    "Enable: A flag (`AddBool`) that switches the widget component itself on or off, its object staying shown.",
    "RefreshProgress: Three numbers (`AddV3`) for a progress bar: the count done, the total and the seconds over which "
    "the bar runs up to it; a count that does not grow is shown at once.",
    "ToggleOn: An integer (`AddInt`), the index of the tab that a tab group switches on, every other going off.",
    "SliderValue: A number (`AddFloat`), the value of a slider.",
    "SliderRange: Two numbers (`AddV2`), the least and the greatest value of a slider.",
    "OnDrag: An event of each step of a drag: the pointer's move or its place (two numbers), or for a panel drag the "
    "first sideways move of a swipe (one number).",
    "OperateInit: A flag (`AddBool`): true starts an operation watch afresh, false stops it.",
    "OperateTarTime: A number (`AddFloat`), the seconds without a press after which an operation watch reports.",
    "OnOperateTimeOut: An event, once, when an operation watch has seen no press for its time; no values.",
    "TweenSize: Three numbers (`AddV3`), a width, a height and the seconds to tween the rectangle's size to them; no "
    "seconds sets it at once.",
    "TweenAnchorPos: Four numbers (`AddV4`), a place from the anchors (x, y, the third unread) and the seconds to move "
    "there; no seconds sets it at once.",
    "FillAmount: A number (`AddFloat`) from 0 to 1, the share of a filled image that shows.",
    "OnAutoJum: An event of a fling that has nearly stopped, with the index of the item nearest, from 0, that the list "
    "settles on.",
    "SkeletonDataAsset: The path (`AddString`) of the skeleton data that a skeleton widget loads and shows.",
    "TweenPosition: Four numbers (`AddV4`), a place in the world (x, y, z) and the seconds to move there; no seconds "
    "sets it at once.",
    "AnimCustomEvent: An event that an animation's clip raises by name, with that name (\"Open\" when it gives none).",
    "Parent: Another bound widget (`AddBind`) under whose object this one is put.",
    "SiblingIndex: An integer (`AddInt`), the object's place among its siblings from 0; -1 puts it first, -2 last.",
    "OnInputBegain: An event of a click on an input field, as editing begins; no values.",
    "OnInputEnd: An event of an input field's editing ending; no values.",
    "Pivot: Two numbers (`AddV2`), the point of the rectangle that it turns and scales about, from 0 to 1; any "
    "widget.",
    "ImgType: An integer (`AddInt`), the `ImageType` that an image draws with: simple, sliced, tiled or filled.",
    "TxtAlignment: An integer (`AddInt`), the `TextAnchor` of a text's lines in its rectangle.",
    "TxtOutLine: A JSON list (`AddString`) of outline records that a text's effects take, in order; the outlines "
    "past the list go off.",
    "TxtShadw: A JSON list (`AddString`) of shadow records that a text's effects take, in order; the shadows past the "
    "list go off.",
    "TxtGradient: A JSON list (`AddString`) of gradient records that a text's effects take, in order; the gradients "
    "past the list go off.",
    "LayoutTextAnchor: An integer (`AddInt`), the `TextAnchor` of a row's or a column's children; only the middle "
    "row of anchors counts.",
    "LayoutEnable: A flag (`AddBool`) that switches a layout group on or off.",
    "MultPrefabLoopList: The recycling list of several templates (`UIMultiplePrefabLoopListView`) at the key, from "
    "`meta:GetMultiplePrefabLoopListView(key)`.",
    "MapLine: A JSON text (`AddString`) of the road lines that a world map's line widget draws.",
    "AnchorOffset: Four numbers (`AddV4`), the rectangle's upper right offset (x, y) and then its lower left one; any "
    "widget.",
    "OnDropdownChanged: An event of a drop-down's choice changing, with the index of the option chosen, from 0.",
    "DownLoadCallBack: An event of a web image's URL coming to an end, with true when its picture is shown and false "
    "when it failed or gave way to a newer one.",
    "PassEventEffectRect: Four numbers (`AddV4`): x, y, height and width in the world of the rectangle in which "
    "presses pass through; none set, all pass.",
    "ButtonPassThroughRect: Four numbers (`AddV4`): x, y, height and width in the world of the rectangle in which "
    "presses on a button pass through to what lies below.",
    "OnEraseFinish: An event of a scratch-off finished, by the finger or by `AutoErase`; no values.",
    "OnBeginDrag: An event of a drag beginning on a drag widget; no values.",
    "OnEndDrag: An event of a drag ending on a drag widget; no values.",
    "OnOperation: An event of each press or touch anywhere while an operation watch is on; no values.",
    "TweenScale: Four numbers (`AddV4`), a scale (x, y, z) and the seconds to tween to it; no seconds sets it at once.",
    "Anchors: Four numbers (`AddV4`), the rectangle's lower left anchor (x, y) and then its upper right one, from 0 to "
    "1; any widget.");
KILN_CLASS(PropInfo);
KILN_CLASS(UIBindInfo);
// `IBindElement` declares no `Describe`, so its summary is given separately. Its destructor is
// protected and not virtual: code that holds a widget through this interface can call it but
// cannot delete it, and has to leave the widget's lifetime to its owner.
KILN_CLASS(IBindElement);
KILN_SUMMARY(IBindElement, "A component that a `UIMeta` can drive.");
// `Execute` receives the command's number and nothing else, so the arguments have to lie in the
// script table before the call. The widget fetches them by position: a command with two arguments
// reads `GetTop(1)` and `GetTop(2)`, and only then acts. The protected destructor bars deletion
// through this interface too.
KILN_CLASS(ICommand);
KILN_SUMMARY(ICommand, "A widget that takes numbered commands, whose arguments it reads from the `CommandStack`.");

}  // namespace zib
