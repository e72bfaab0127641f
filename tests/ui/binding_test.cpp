/*
 * Drives widgets from Lua through the properties and commands that a UIMeta hands out. A property
 * names a widget by its index in BindElements and a kind; setting it either changes the widget's
 * object directly or reaches the widget itself, where Probe writes it down. SetUp spawns an
 * inactive window and publishes it to the scripts together with its foundation, meta and first two
 * widgets. Later cases merge row templates into that meta and run the Lua source generated for
 * them.
 */
#include "platform/reflect/class.h"
#include "support/ui/ui.h"
#include "ui/binding/command_stack.h"
#include "ui/binding/ui_meta.h"

namespace zib {
namespace {

using namespace kiln;
using testing::ElementsAre;
using testing::HasSubstr;

/// A widget that writes down what reaches it.
class Probe : public Behaviour, public IBindElement {
public:
    // Both fields are used by name from outside: SpawnRow's template fills binds, and the scripts
    // read heard.
    static void Describe(Class<Probe>& type) { type.StoredField("binds", &Probe::binds).Field("heard", &Probe::heard); }

    // Takes the property for a text, so only text properties may be sent to a probe. The semicolon
    // keeps successive values apart.
    void OnPropertyChange(PropertyObject& obj) override { heard += obj.As<PropertyString>().Text() + ';'; }
    UIBindInfo& GetUIBindInfo() override { return binds; }
    // Notes only that an owner was set; the id itself is checked through the meta.
    void SetOwner(int32_t) override { heard += "owner;"; }

    UIBindInfo binds;
    std::string heard;
};

class CommandProbe final : public Probe, public ICommand {
public:
    void Execute(int32_t type) override {
        // Notes the command's type, the first two entries of the plain stack and the first of the
        // sync stack. With Stack = {'x'} and SyncStack = {2}, type 9 gives 9(x,,2); because the
        // missing second entry prints as nothing.
        const CommandStack& stack = CommandStack::Instance();
        heard += Format("{0}({1},{2},{3});", type, stack.GetTop(1), stack.GetTop(2), stack.GetTop(1, true));
    }
};

// Stands for the list type that GetListView looks for.
class UIListView final : public Probe {};

// Registration makes the types usable by name in templates. The parent given here lets a reference
// such as #B:Probe accept a CommandProbe.
KILN_CLASS(Probe, Behaviour);
KILN_CLASS(CommandProbe, Probe);
KILN_CLASS(UIListView, Probe);

class BindingModelTest : public zib::test::UiTest {
protected:
    // The order of BindElements fixes the indexes used throughout: 0 is A, 1 is B, 2 is the list,
    // and 3 is a reference to A that names no component.
    void SetUp() override {
        // Never activated, so nothing in it has woken.
        SetGlobal("window", Spawn(R"json({"name": "Shop(Clone)", "active": false, "rect": {"sizeDelta": [400, 400]},
            "components": [{"type": "UIFoundation", "MetaArray": ["#:UIMeta"]},
                {"type": "UIMeta", "MetaKey": 7, "MetaName": "main",
                 "BindElements": ["#A:Probe", "#B:Probe", "#List:Probe", "#A"]}],
            "children": [{"name": "A", "rect": {}, "components": [{"type": "Probe"}]},
                {"name": "B", "rect": {"anchoredPosition": [50, 0]}, "components": [{"type": "CommandProbe"}]},
                {"name": "List", "rect": {}, "components": [{"type": "UIListView"}]}]})json"));
        // GetOneMeta is checked before AddMeta fetches the meta by its key 7. The names set here
        // are globals, because later scripts use them.
        Lua(R"(
            Kind = DynamicPropertyType
            foundation = window:GetUIFoundation()
            assert(foundation:GetOneMeta() == nil)
            meta = foundation:AddMeta(7)
            a, b = meta:GetBindRef(0), meta:GetBindRef(1)
            rect = a.transform
        )");
    }

    /// A dynamic template with a text property on one widget and a click on another.
    void SpawnRow(std::string_view global) {
        // The first probe binds nothing, the inactive label binds the text txtName to key 0, and
        // the last one binds the click OnBuy to key 1. Unlike the window, the foundation is marked
        // DynamicPrefab, which merging asks for.
        SetGlobal(global, Spawn(R"({"name": "Row", "components": [
                {"type": "UIFoundation", "DynamicPrefab": true, "MetaArray": ["#:UIMeta"]}, {"type": "UIMeta"}],
            "children": [{"components": [{"type": "Probe"}]},
                {"name": "Label", "active": false, "components": [{"type": "Probe", "binds": [["txtName", 0, "Text"]]}]},
                {"components": [{"type": "Probe", "binds": [["OnBuy", 1, "Click"]]}]}]})"));
    }
};

TEST_F(BindingModelTest, TheMetaAppliesTheCommonKindsItself) {
    // The helper sets a property of A and returns what reading it gives. The anchors span the full
    // width and half the height of the 400 by 400 parent, so a size of 0, 0 reads back as 400,
    // 200. Anchors themselves read back as zero. Sibling index -2 means last, here 2, and -1 means
    // first. A has heard nothing at the end, so these kinds bypass the widget; the script goes
    // through 13 of them, the length of CommonType.
    Lua(R"(
        local function set(adder, kind, ...)
            local property = meta[adder](meta, 0, Kind[kind])
            property:SetValue(...)
            return property.GetValue and property:GetValue()
        end
        assert(set('AddV2', 'Size', 30, 40) == Vector2(30, 40) and set('AddV2', 'Pivot', 0, 1) == Vector2(0, 1))
        assert(set('AddV2', 'AnchorPosition', 5, 6) == rect.anchoredPosition and rect.anchoredPosition.y == 6)
        for kind, name in pairs{LocalRotation = 'localEulerAngles', LocalPosition = 'localPosition',
                                Scale = 'localScale', Position = 'position'} do
            assert(set('AddV3', kind, 1, 2, 3) == Vector3(1, 2, 3) and rect[name] == Vector3(1, 2, 3), kind)
        end
        assert(set('AddV4', 'Anchors', 0, 0, 1, 0.5) == Vector4.zero and rect.anchorMax == Vector2(1, 0.5))
        set('AddV4', 'AnchorOffset', 10, 20, 30, 40)
        assert(rect.offsetMax == Vector2(10, 20) and rect.offsetMin == Vector2(30, 40))
        assert(set('AddV2', 'Size', 0, 0) == Vector2(400, 200))
        set('AddV2', 'Size', 0.000001, 0)
        assert(rect.sizeDelta.x == 0)

        assert(set('AddBool', 'Enable', false) == false and not a.enabled and a.gameObject.activeSelf)
        assert(set('AddBool', 'Active', false) == false and not a.gameObject.activeSelf)
        for value, index in pairs{[-2] = 2, [-1] = 0, [1] = 1} do
            set('AddInt', 'SiblingIndex', value)
            assert(rect:GetSiblingIndex() == index)
        end
        set('AddBind', 'Parent', meta:AddCMD(1, Kind.CMD))
        assert(rect.parent == b.transform and a.heard == '' and #UIMeta.CommonType == 13)
    )");
}

TEST_F(BindingModelTest, OtherKindsCommandsAndOwnersReachTheWidget) {
    // Init comes after the table is set up, and clearing the sync stack calls the table's Clear
    // with true. Properties that were never set hold NaN, the largest int or nil, depending on
    // their type; NaN is recognised by being unequal to itself. GetListView gives nil for index 0,
    // as A is no list.
    Lua(R"(
        LuaCommandStack = {Stack = {'x'}, SyncStack = {2}, Clear = function(sync) cleared = sync end}
        CommandStack.Instance:Init()
        CommandStack.Instance:ClearLuaSyncStack()
        meta:AddString(1, Kind.Text):SetValue('hello')
        meta:AddCMD(1, Kind.CMD):Execute(9)
        foundation:SetOwnerId('shop')
        assert(b.heard == 'hello;9(x,,2);owner;' and meta:GetOwnerId() == 'shop' and cleared == true)

        local float = meta:AddFloat(0, Kind.Alpha).Value
        assert(float ~= float and meta:AddInt(0, 0).Value == 2147483647 and meta:AddString(0, 0).Value == nil)
        assert(meta:GetListView(2, Kind.List).name == 'List' and meta:GetListView(0, Kind.List) == nil)
    )");
}

TEST_F(BindingModelTest, ACommandWithoutItsArgumentListSaysWhatIsMissing) {
    Lua("LuaCommandStack = {} CommandStack.Instance:Init()");
    EXPECT_THAT(LuaError("meta:AddCMD(1, Kind.CMD):Execute(9)"), HasSubstr("there is no LuaCommandStack.Stack"));
    // Init is repeated because the global now holds a new table. With Stack present, the complaint
    // moves on to SyncStack.
    Lua("LuaCommandStack = {Stack = {'x'}} CommandStack.Instance:Init()");
    EXPECT_THAT(LuaError("meta:AddCMD(1, Kind.CMD):Execute(9)"), HasSubstr("there is no LuaCommandStack.SyncStack"));
}

TEST_F(BindingModelTest, TextAndAlphaAreReadFromTheWidgetsObject) {
    // With no suitable component the text reads as empty and alpha as 0. An InputField that has
    // just been added does not hide the label, but once it holds text, that text wins over the
    // Text component.
    Lua(R"(
        local text, alpha = meta:AddString(0, Kind.Text), meta:AddFloat(0, Kind.Alpha)
        assert(text:GetValue() == '' and alpha:GetValue() == 0)
        a.gameObject:AddComponent(CanvasGroup).alpha = 0.5
        a.gameObject:AddComponent(Text).text = 'label'
        local input = a.gameObject:AddComponent(InputField)
        assert(text:GetValue() == 'label' and alpha:GetValue() == 0.5 and meta:AddString(0, Kind.Font):GetValue() == '')
        input.text = 'typed'
        assert(text:GetValue() == 'typed')
    )");
}

TEST_F(BindingModelTest, WrongKeysKindsAndElementsAreReportedAndGoneWidgetsAreNot) {
    // The window's only meta has the key 7.
    EXPECT_THAT(LuaError("foundation:AddMeta(8)"), HasSubstr("no meta with the key 8"));
    // The four elements have the indexes 0 to 3, so 4 is the first one outside.
    EXPECT_THAT(LuaError("meta:AddBool(4, Kind.Active):SetValue(true)"), HasSubstr("outside"));
    EXPECT_THAT(LuaError("meta:AddV3(0, Kind.Size):SetValue(1, 1, 1)"), HasSubstr("Size takes a PropertyV2"));
    // Unlike the mistakes above, these are logged and the script goes on. Element 3 leads to no
    // widget, and A is a plain Probe without ICommand.
    Lua("meta:AddBool(3, Kind.Active):SetValue(false) meta:AddCMD(0, Kind.CMD):Execute(1)");
    EXPECT_THAT(TakeErrors(), ElementsAre("mono已经被释放, 但是lua还在访问", "没有实现ICommand接口: A"));

    // Scripts may hold properties and commands longer than their widgets live. Setting one must
    // still keep its value, first with only B destroyed and then with the whole window gone.
    Lua(R"(
        local text, command = meta:AddString(1, Kind.Text), meta:AddCMD(1, Kind.CMD)
        text:SetValue('first')
        for _, gone in ipairs{b.gameObject, window} do
            Object.DestroyImmediate(gone)
            text:SetValue('kept')
            command:Execute(1)
            assert(text.Value == 'kept')
        end
    )");
}

TEST_F(BindingModelTest, MergedTemplatesAreDrivenByTheGeneratedSource) {
    // Both rows come from one template and thus share the names txtName and OnBuy, so only the
    // name given when merging keeps them apart.
    SpawnRow("first");
    SpawnRow("second");
    // Keys are shifted past the window's four elements: the row's keys 0 and 1 become 4 and 5. The
    // probe without binds gets no key.
    EXPECT_EQ(Lua("return meta:BindInfoToNewMeta(first, 'one', 'View')").ToString(),
              R"(-- 不用提交SVN, kiln关闭后自动删除，可以添加忽略
function CView:CustomViewModelConnect()
    local foundation = self.m_GameObject:GetUIFoundation()
    local temp = foundation:GetOneMeta()
    self.one = {
        meta = temp,
        txtName = temp:AddString(4,1),
    }
    temp:AttachCustomLuaFunction(GetObjFunc(self, "CustomEventDispatcher"))
end

local CustomEventTbl = {
    [5] = "OnBuy",
}

function CView:CustomEventDispatcher(propertyKey, ...)
    local funcName = CustomEventTbl[propertyKey]
    if self[funcName] then
        self[funcName](self, ...)
    else
        printerror([[key is invalid]], propertyKey, debug.traceback())
    end
end

)");
    // A second merge as 'one' and a merge of the window, which is no dynamic template, give no
    // source. With a blank view name the class is CShop, from the window's name without (Clone).
    // The first row holds keys 4 and 5, so the second gets 6 and 7, and 7 is its OnBuy. Invoked
    // with a single text, the row's own meta reaches the window's dispatcher; invoked with true
    // and 3, it reaches the function attached to the row.
    Lua(R"(
        assert(meta:BindInfoToNewMeta(second, 'one', '') == '' and meta:BindInfoToNewMeta(window, 'two', '') == '')
        function GetObjFunc(self, name) return function(...) self[name](self, ...) end end
        CShop = {m_GameObject = window, OnBuy = function(self, from, value) bought = from == meta and value end}
        load(meta:BindInfoToNewMeta(second, 'two', '  '))()
        CShop:CustomViewModelConnect()
        CShop.one.txtName:SetValue('1')
        CShop.two.txtName:SetValue('2')
        assert(second:FindDirect('Label'):GetComponent(Probe).heard == '2;')

        local child = second:GetUIFoundation():GetOneMeta()
        child:AttachLuaFunction(function(...) own = {...} end)
        child:InvokeLuaFunction(7, 'gold')
        assert(bought == 'gold' and own == nil)
        child:InvokeLuaFunction(7, true, 3)
        assert(own[1] == 7 and own[2] == child and own[3] == true and own[4] == 3)

        assert(not meta:CheckRepeatAttr(first, {}, 'main') and meta:CheckRepeatAttr(first, {a}, 'one'))
        assert(not meta:CheckRepeatAttr(first, {meta:GetBindRef(4)}, 'two'))
    )");
    // The repeated key comes from the last check: element 4 is the first row's label, so its
    // txtName meets itself.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("customMetaName重复"), HasSubstr("含重复Key : txtName")));
}

TEST_F(BindingModelTest, DisposingKeepsTheAuthoredWidgetsWheneverTheMetaWakes) {
    SpawnRow("row");
    // The attached function is error itself, so invoking it after Dispose would fail the script.
    // The row is merged before the window is first activated, and waking must not count its
    // widgets as authored: unbinding has to return to 4 elements and free the name 'one'.
    Lua(R"(
        meta:AttachLuaFunction(error)
        meta:Dispose()
        meta:InvokeLuaFunction(0)
        assert(#meta.BindElements == 4)
        meta:BindInfoToNewMeta(row, 'one')
        window:SetActive(true)
        meta:UnBindInfoToNewMeta()
        assert(#meta.BindElements == 4 and meta:BindInfoToNewMeta(row, 'one') ~= '')
    )");
}

TEST_F(BindingModelTest, EveryKindIsEitherAPropertyOrAnEvent) {
    // Both sides of the comparison are made true or false, so unequal means exactly one of them
    // holds. A kind in neither list, or in both, fails with its name, as does one whose adder the
    // meta lacks.
    Lua(R"(
        local events = {}
        for _, kind in ipairs(UIFoundationDynamic.luaFunc) do events[kind] = true end
        for name, kind in pairs(Kind) do
            local adder = UIFoundationDynamic.luaProp[kind]
            assert((adder and meta[adder] ~= nil or false) ~= (events[kind] or false), name)
        end
    )");
}

TEST_F(BindingModelTest, ExposedObjectsGetFreeNamesAndKeepThemWhenMoved) {
    // Two objects are called Close, so the second is named m_UIBtn_Close1, and adding it again
    // returns the same entry. After it moves below B, refreshing for B keeps just that entry: its
    // path changes to B/Close, but its name stays, although the other Close has left the list.
    // That is also why RemoveAll finds nothing for near.
    Lua(R"(
        local items, Button = window:AddComponent(UIPropertyItems), EnumUIProperty.Button
        local near, far = GameObject('Close', window.transform), GameObject('Close', rect)
        items:AddItem(near, Button)
        local entry = items:AddItem(far, Button)
        assert(entry.UIResName == 'm_UIBtn_Close1' and entry.UIResPath == 'A/Close' and items:AddItem(far, Button) == entry)
        items:AddItem(b.gameObject, EnumUIProperty.Image)
        assert(#items.propList == 3 and not items:CheckPropertyDuplicateName())
        far.transform:SetParent(b.transform)
        items:Refresh(window, b.gameObject)
        assert(#items.propList == 1 and entry.UIResName == 'm_UIBtn_Close1' and entry.UIResPath == 'B/Close')
        assert(not items:RemoveAll(near) and items:RemoveSigleMark(far, Button) and #items.propList == 0)
    )");
}

}  // namespace
}  // namespace zib
