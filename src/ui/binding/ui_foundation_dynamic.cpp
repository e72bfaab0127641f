/*
 * Writes the Lua source that connects a view to the widgets of merged templates. `LuaProp` and
 * `LuaFunc` sort the kinds of binding into properties, with the `UIMeta` method that yields each
 * one's object, and events. From entries already sorted that way, `MergedBindings::ToLua` writes a
 * connecting function with one table per custom meta name and, when there are events, a table of
 * method names and a dispatcher. The fixed parts of that text are the raw strings below.
 */
#include "ui/binding/ui_foundation_dynamic.h"

#include "platform/base/files.h"
#include "platform/device/application.h"
#include "platform/reflect/class.h"

namespace zib {
namespace {

using kiln::Format;
using enum DynamicPropertyType;

constexpr std::string_view kTab = UIFoundationDynamic::tabStr;
// The leading slash joins this to the data path, which `WriteToFile` puts in front without a
// separator. The raw literal keeps the backslashes as written.
constexpr std::string_view kSourceFile =
    R"(/Scripts\Project\Lua\MainFrame\maingui\UIViewModel\DynamicPrefabViewModel.lua)";

// Leaves the Lua function open: `ToLua` adds the property tables and then the closing `end`. The
// local `temp` is the meta on which the later lines call their adders.
constexpr std::string_view kConnectHead = R"(-- 不用提交SVN, kiln关闭后自动删除，可以添加忽略
function C{0}:CustomViewModelConnect()
    local foundation = self.m_GameObject:GetUIFoundation()
    local temp = foundation:GetOneMeta()
)";

constexpr std::string_view kAttachDispatcher =
    R"(    temp:AttachCustomLuaFunction(GetObjFunc(self, "CustomEventDispatcher"))
)";

// A key whose method the view does not have ends in `printerror` with a traceback.
constexpr std::string_view kDispatcher = R"(function C{0}:CustomEventDispatcher(propertyKey, ...)
    local funcName = CustomEventTbl[propertyKey]
    if self[funcName] then
        self[funcName](self, ...)
    else
        printerror([[key is invalid]], propertyKey, debug.traceback())
    end
end

)";

std::map<DynamicPropertyType, std::string> MakeAdderTable() {
    const std::pair<std::string_view, std::vector<DynamicPropertyType>> rows[] = {
        {"AddString",
         {Text, Font, Material, Sprite, UrlImage, CompositeImage, SkeletonDataAsset, TxtOutLine, TxtShadw, TxtGradient,
          MapLine}},
        {"AddV2", {Size, AnchorPosition, SliderRange, Pivot}},
        {"AddV3", {Color, Progress, LocalRotation, LocalPosition, Scale, Position, RefreshProgress, TweenSize}},
        {"AddV4",
         {TweenAnchorPos, TweenPosition, AnchorOffset, PassEventEffectRect, ButtonPassThroughRect, TweenScale,
          Anchors}},
        {"AddBool", {Active, Interactable, Enable, OperateInit, LayoutEnable}},
        {"AddFloat", {TextFloat, Alpha, SliderValue, OperateTarTime, FillAmount}},
        {"AddInt", {CountDown, ToggleOn, SiblingIndex, ImgType, TxtAlignment, LayoutTextAnchor}},
        {"AddCMD", {CMD}},
        {"AddBind", {Parent}},
        {"GetListView", {List}},
        {"GetMutableLoopListView", {LoopList}},
        {"GetMultiplePrefabLoopListView", {MultPrefabLoopList}},
    };
    std::map<DynamicPropertyType, std::string> table;
    for (const auto& [adder, kinds] : rows) {
        // `emplace` keeps the first entry, so a kind put in two rows would keep the earlier adder.
        for (const DynamicPropertyType kind : kinds) table.emplace(kind, adder);
    }
    return table;
}

}  // namespace

const std::map<DynamicPropertyType, std::string>& UIFoundationDynamic::LuaProp() {
    static const auto kAdders = MakeAdderTable();
    return kAdders;
}

// A kind belongs either here or in `LuaProp`. One that is in neither counts as a property and
// takes a key in a merge, but gets no line in the source.
const std::vector<DynamicPropertyType>& UIFoundationDynamic::LuaFunc() {
    static const std::vector kEvents{
        Click,         OnValueChange, OnPointerDown,     OnScrollChange,   OnInputValueChanged,
        OnPointerUp,   OnDrag,        OnOperateTimeOut,  OnAutoJum,        AnimCustomEvent,
        OnInputBegain, OnInputEnd,    OnDropdownChanged, DownLoadCallBack, OnEraseFinish,
        OnBeginDrag,   OnEndDrag,     OnOperation};
    return kEvents;
}

bool UIFoundationDynamic::CheckLuaFunc(const PropInfo& prop) {
    return std::ranges::count(LuaFunc(), prop.PropType) != 0;
}

void UIFoundationDynamic::CheckAndUpdatePropStr(const PropInfo& prop, std::string& sb) {
    const std::string* const adder = kiln::FindIn(LuaProp(), prop.PropType);
    if (!adder) return;
    const auto kind = static_cast<int32_t>(prop.PropType);
    // For an entry named title with the key 12 and the kind `Text`, the line is `title =
    // temp:AddString(12,` followed by the number of `Text` and `),`. The trailing comma lets
    // further fields follow.
    sb += Format("{0}{1}{2} = temp:{3}({4},{5}),", kTab, kTab, prop.Key, *adder, prop.PropertyKey, kind) + '\n';
}

void UIFoundationDynamic::WriteToFile(std::string_view retStr) {
    kiln::WriteFile(kiln::Application::DataPath() + std::string(kSourceFile), retStr);
}

std::string MergedBindings::ToLua(std::string_view className) const {
    const bool existUIEvent = !uiEventSource.empty();
    std::string sb = Format(kConnectHead, className);
    for (const auto& [name, properties] : uiPropSource) {
        // Doubled braces print as one. For the name Shop this opens `self.Shop = {` and gives the
        // table its `meta` field.
        sb += Format("{0}self.{1} = {{\n{0}{0}meta = temp,\n", kTab, name);
        for (const PropInfo& prop : properties) UIFoundationDynamic::CheckAndUpdatePropStr(prop, sb);
        sb += Format("{0}}}\n", kTab);
    }
    if (existUIEvent) sb += kAttachDispatcher;
    sb += "end\n\n";
    if (!existUIEvent) return sb;

    sb += "local CustomEventTbl = {\n";
    // An event with the key 12 and the name OnBuy becomes `[12] = "OnBuy",`, from which the
    // dispatcher learns the method to call.
    for (const PropInfo& event : uiEventSource)
        sb += Format("{0}[{1}] = \"{2}\",\n", kTab, event.PropertyKey, event.Key);
    // Lua sees a local only after its declaration, so the table must come before the function that
    // uses it.
    return sb + "}\n\n" + Format(kDispatcher, className);
}

// `InOut(1)` counts from 0 and so marks `sb`, the text that is appended to.
void UIFoundationDynamic::Describe(kiln::Class<UIFoundationDynamic>& type) {
    type.Summary("What the generator of view-model source knows about the kinds of binding.")
        .StaticProperty("luaProp", &LuaProp)
        .Doc("For each kind of property, the method of `UIMeta` from which a script gets its object.")
        .StaticProperty("luaFunc", &LuaFunc)
        .Doc("The kinds of event.")
        .Constant("tabStr", tabStr)
        .Doc("The indent of the generated source: four blanks.")
        .Static("CheckLuaFunc", &CheckLuaFunc)
        .Doc("True when the binding entry is an event, which calls a method of the view; false for a property.",
             {"prop"})
        .Static("CheckAndUpdatePropStr", &CheckAndUpdatePropStr)
        .Doc("Appends the line that makes the entry's property object; nothing for an event.", {"prop", "sb"})
        .InOut(1)
        .Static("WriteToFile", &WriteToFile)
        .Doc("Leaves generated source where a developer's editor finds it.", {"retStr"});
}

KILN_CLASS(UIFoundationDynamic);

}  // namespace zib
