/*
 * Runs UIManager through Lua scripts and checks what they are told, what stays under uiRoot and
 * which bundles remain loaded. The fixture serves prefabs from test content, registers the global
 * callbacks and maps window types to paths. Callbacks add text with Note, and Heard returns what
 * has gathered since it was last read, so an expected string covers only what happened after the
 * previous read. Paths under Late stay pending until FinishLoads, which lets a test unload or
 * destroy something while its template is on the way.
 */
#include "core/scripts/lua_host_manager.h"
#include "platform/device/screen.h"
#include "platform/device/settings.h"
#include "support/ui/ui.h"

namespace zib {
namespace {

using namespace kiln;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class WindowTest : public test::UiTest {
protected:
    void SetUp() override {
        // The saved offset of 9 and scale of 2 would show in the window's corners if loading kept
        // them; a stretched window reads exactly 0, 0, 1080, 1920.
        constexpr char kShop[] = R"({"name": "Shop", "active": false,
            "rect": {"pivot": [0, 0], "anchoredPosition": [9, 9], "localScale": [2, 2, 2]},
            "components": [{"type": "UIFoundation", "MetaArray": ["#:UIMeta"]}, {"type": "UIMeta"}]})";
        constexpr char kRow[] = R"({"name": "Row", "rect": {"anchorMax": [1, 1], "anchoredPosition": [9, 9]}})";
        // The same templates, for the cases of a load under way.
        content.Boot(test::Content::LoadingLate(
            {
                {"Assets/Res/Shop.prefab", kShop},
                {"Assets/Res/Row.prefab", kRow},
                {"Assets/Res/Late/Shop.prefab", kShop},
                {"Assets/Res/Late/Row.prefab", kRow},
                {"Assets/Res/Icon.png", test::Content::Picture()},
                {"Assets/Res/UI/Prefab/UIRoot/EdgeBlackMask.prefab", R"({"name": "Edges", "rect": {},
                "components": [{"type": "EdgeBlackMask", "ImgMasks": ["#Left", "#Right"]}],
                "children": [{"name": "Left", "rect": {}, "components": [{"type": "Image"}]},
                             {"name": "Right", "rect": {}, "components": [{"type": "Image"}]}]})"},
            },
            {"Assets/Res/Late/Shop.prefab", "Assets/Res/Late/Row.prefab"}));
        // The callbacks must exist before RegLuaGlobalFunctions runs, and a test that replaces or
        // clears one has to call it again. Type 12 maps to a path with no content behind it, while
        // types such as 77 and 99 get no path at all.
        Lua(R"(
            function LoadWidgetOkCallback(view, ...) window = view Note(view.name, ...) end
            function LoadCompOkCallback(view, ...) part = view Note(view.name, ...) end
            function LoadWidgetFailCallback(...) Note('failed', ...) end
            LoadCompFailCallback = LoadWidgetFailCallback
            UIManager.RegLuaGlobalFunctions()
            for type, path in pairs{[10] = 'Shop.prefab', [20] = 'Late/Shop.prefab', [12] = 'Missing.prefab'} do
                UIDefine.GenerateUIData(type, path)
            end
        )");
    }

    /// What the scripts hear from the source's requests.
    std::string Request(std::string_view source) {
        Lua(source);
        // Late templates are delivered before the frame runs and the notes are read; a report that
        // came afterwards would end up in the next request's string.
        content.FinishLoads();
        Step();
        return Heard();
    }
};

TEST_F(WindowTest, AWindowArrivesAwakeStretchedAndHiddenAndTakesItsAssetsWithIt) {
    EXPECT_EQ(Request("UIManager.LoadWidget(5, 10, 'shop')"), "Shop(Clone):5:10:shop");
    // The id decides what a repeated load returns: the second one names type 99, which has no
    // path, yet the same window comes back, hidden again, with the new type and text passed
    // through. Type -2147483648 is a special case: GetUIData gives nil for it while GetHWndInfo
    // still holds its path.
    Lua(R"(
        assert(not window.activeSelf and window:GetUIFoundation():GetOneMeta() and window.transform.parent == uiRoot.transform)
        assert(UIManager.Kiln_GetUIWorldCorner(window) == Vector4(0, 0, 1080, 1920))
        assert(UIManager.GetUIRootWidth() == 1080 and UIManager.GetUIRootHight() == 1920 and UIManager.GetUIRootSclae() == 1)
        UIDefine.GenerateUIData(-2147483648, 'Shop.prefab')
        assert(UIDefine.GetUIData(-2147483648) == nil and UIDefine.GetHWndInfo(-2147483648).m_sPath == 'Shop.prefab')
        assert(UIDefine.GetUIData(10).m_wndtype == 10 and UIDefine.GetHWndPath(11) == nil)

        first = window
        window:SetActive(true)
        UIManager.LoadWidget(5, 99, 'again')
        assert(Heard() == 'Shop(Clone):5:99:again' and window == first and not window.activeSelf)
        UIManager.LoadWidget(5, 10)
    )");
    // The sprite is loaded for 'shop', the same owner UnloadWidget is given, so closing window 5
    // releases the picture along with the prefab.
    Request("UIManager.Kiln_LoadSprite('Icon.png', 'shop')");
    Request("UIManager.UnloadWidget(5, 'shop')");
    Lua("assert(UIManager.CheckObjectHasBeenDestoryed(first) and not UIManager.CheckObjectHasBeenDestoryed({}))");
    EXPECT_THAT(content.LoadedBundles(), IsEmpty());
}

TEST_F(WindowTest, TwoLoadsUnderWayReportTwoCopiesAndKeepTheFirst) {
    // The unload between the two loads finds no window yet and does not cancel the first request.
    // Both loads finish, and both reports carry 'b', the text of the latest call.
    EXPECT_EQ(
        Request("UIManager.LoadWidget(5, 20, 'a') UIManager.UnloadWidget(5, 'x') UIManager.LoadWidget(5, 20, 'b')"),
        "Shop(Clone):5:20:b Shop(Clone):5:20:b");
    // Unloading removes the copy kept for id 5, the first to arrive. The child left under uiRoot
    // is the second, which the last callback stored in window.
    Request("UIManager.UnloadWidget(5, 'x')");
    Lua("assert(uiRoot.transform.childCount == 1 and uiRoot.transform:GetChild(0).gameObject == window)");
}

TEST_F(WindowTest, AFailedRequestCallsNoScriptButALostCopyDoes) {
    // Type 77 has no path, so the request ends without callback or error. Type 12 has a path but
    // no prefab, so an error is logged, and the failure callback is still not called.
    EXPECT_EQ(Request("UIManager.LoadWidget(1, 77, 'unknown type')"), "");
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_EQ(Request("UIManager.LoadWidget(2, 12, 'no bundle')"), "");
    EXPECT_THAT(TakeErrors(), testing::Not(IsEmpty()));

    Request("UIManager.LoadWidget(4, 10, 'w')");
    // Destroying the window directly leaves id 4 registered, so the next load finds an entry whose
    // object is gone and reports failure. UnloadWidget clears the entry, after which the same load
    // succeeds.
    EXPECT_EQ(Request("Object.DestroyImmediate(window) UIManager.LoadWidget(4, 10, 'w')"), "failed:4:10:w");
    EXPECT_THAT(TakeErrors(), ElementsAre("Load UIModule Error:Shop.prefab"));
    EXPECT_EQ(Request("UIManager.UnloadWidget(4, 'w') UIManager.LoadWidget(4, 10, 'w')"), "Shop(Clone):4:10:w");
}

TEST_F(WindowTest, ARestartedEnvironmentHearsNoLoadUntilItRegistersAgain) {
    LuaHostManager::DisposeLuaEnv();
    // The new Lua environment has none of the old globals. Only uiRoot is set again, so the first
    // load runs with no callbacks registered.
    SetGlobal("uiRoot", uiRoot);
    // A component whose parent goes while it loads is told of only when the scripts have a failure callback.
    Lua(R"(told = {}
           function tell(ok) told[#told + 1] = tostring(ok) end
           local holder = GameObject('Holder', uiRoot.transform)
           UIManager.LoadComponent(7, 3, holder, 'Late/Row.prefab', 'parent', tell)
           Object.DestroyImmediate(holder))");
    content.FinishLoads();
    Step();
    Lua(R"(function LoadCompOkCallback(view, id) told[#told + 1] = view.name .. ':' .. id end
           UIManager.RegLuaGlobalFunctions()
           UIManager.LoadComponent(8, 3, uiRoot, 'Row.prefab', 'parent', tell))");
    content.FinishLoads();
    Step();
    // Had the orphaned load 7 reached tell, a 'false' would stand in front of the entries for load
    // 8.
    EXPECT_EQ(Lua("return table.concat(told, ' ')").ToString(), "Row(Clone):8 true");
}

TEST_F(WindowTest, AScriptMayCloseTheWindowWhileItHearsOfIt) {
    // The callback removes its own registration, closes the window it is being told about and then
    // raises an error. The error has to be logged without being taken for a failed load.
    Request(R"(
        function LoadWidgetOkCallback(_, id)
            heardInside = true
            LoadWidgetOkCallback = nil
            UIManager.RegLuaGlobalFunctions()
            UIManager.UnloadWidget(id, 'w')
            error('and then it fails')
        end
        UIManager.RegLuaGlobalFunctions()
        UIManager.LoadWidget(5, 10, 'w')
        assert(heardInside, 'a template on local storage comes inside the call')
    )");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("and then it fails")));
    EXPECT_EQ(Heard(), "") << "a window that arrived was reported as failed";
    EXPECT_THAT(uiRoot->Children(), IsEmpty());
    EXPECT_THAT(content.LoadedBundles(), IsEmpty());
}

TEST_F(WindowTest, AComponentIsCentredInItsParentAndReleasedUnderBothOwners) {
    EXPECT_EQ(Request("UIManager.LoadComponent(7, 3, uiRoot, 'Row.prefab', 'parent', Note)"), "Row(Clone):7:3 true");
    // Row is saved stretched and offset by 9; it ends with anchorMax at 0.5 and its position at
    // half of 1080 by 1920, that is 540, 960.
    Lua(R"(
        local rect = part.transform
        assert(part.activeInHierarchy and rect.position == Vector3(540, 960, 0) and rect.anchorMax == Vector2(0.5, 0.5))
    )");
    // The sprite belongs to 'self' and the row to 'parent', so both owners have to be released for
    // the bundle list to end empty. Id 8 was never loaded and only logs.
    Request("UIManager.Kiln_LoadSprite('Icon.png', 'self')");
    Request("UIManager.UnLoadComponent(7, 'self', 'parent') UIManager.UnLoadComponent(8, 'self', 'parent')");
    EXPECT_THAT(TakeErrors(), ElementsAre("!!! Not find info: 8"));
    // Unlike a window, a component unloaded while its template is pending is dropped: neither the
    // global callback nor Note hears of it.
    EXPECT_EQ(
        Request("UIManager.LoadComponent(7, 3, uiRoot, 'Late/Row.prefab', 'p', Note) UIManager.UnLoadComponent(7, 's', "
                "'p')"),
        "");
    EXPECT_THAT(uiRoot->Children(), IsEmpty());
    EXPECT_THAT(content.LoadedBundles(), IsEmpty());
}

TEST_F(WindowTest, AFailedComponentReachesItsCallback) {
    // The parent is destroyed before FinishLoads delivers the template, which forces the failure.
    Lua(R"(function Orphan(id)
        local parent = GameObject('Gone')
        UIManager.LoadComponent(id, 3, parent, id == 1 and 'Late/Row.prefab' or 'Late/Shop.prefab', 'p', Note)
        Object.DestroyImmediate(parent)
    end)");
    // A lost parent reaches the global failure callback first and then Note with false; a missing
    // prefab reaches Note alone.
    EXPECT_EQ(Request("Orphan(1)"), "failed:1:3 false");
    EXPECT_EQ(Request("UIManager.LoadComponent(2, 3, uiRoot, 'Missing.prefab', 'p', Note)"), "false");
    EXPECT_THAT(TakeErrors(), testing::Not(IsEmpty()));
    // A callback that fails on hearing of its component is not told of a failure after it.
    EXPECT_EQ(
        Request("UIManager.LoadComponent(4, 3, uiRoot, 'Row.prefab', 'p', function(ok) Note(ok) error('no') end)"),
        "Row(Clone):4:3 true");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no")));
    // With no failure callback registered, a lost parent is silent even for Note.
    EXPECT_EQ(Request("LoadCompFailCallback = nil UIManager.RegLuaGlobalFunctions() Orphan(3)"), "");
}

TEST_F(WindowTest, ACloneSourceLendsOrGivesUpItsFirstChild) {
    // Cell is saved inactive, scaled by 2 and turned by 45 degrees; loading activates it, keeps
    // the scale and clears the rotation.
    SetGlobal("pool", Spawn(R"({"children": [{"name": "Cell", "active": false,
        "rect": {"localScale": [2, 2, 2], "localEulerAngles": [0, 0, 45]}}]})"));
    Lua("function Clone(id, take) UIManager.LoadComponent(id, 3, uiRoot, 'Row.prefab', pool, take, 'p', Note) end");
    // The copy has to come first, because taking moves the pool's only child out. The names tell
    // the two apart: Cell(Clone) is a copy, Cell is the object itself.
    for (const auto& [call, heard] :
         {std::pair("Clone(1, false)", "Cell(Clone):1:3 true"), {"Clone(2, true)", "Cell:2:3 true"}}) {
        EXPECT_EQ(Request(call), heard);
        Lua("assert(part.activeInHierarchy and part.transform.localScale.x == 2 and part.transform.localEulerAngles.z "
            "== 0)");
    }
    Request("UIManager.UnLoadComponent(1, 's', 'p')");
    // The pool is empty after Clone(2, true), so asking for its first child raises an error. Once
    // the pool is destroyed, the same kind of call falls back to Row.prefab.
    EXPECT_THAT(LuaError("Clone(3, true)"), HasSubstr("outside"));
    EXPECT_EQ(Request("Object.DestroyImmediate(pool) Clone(4, true)"), "Row(Clone):4:3 true");
    Request("UIManager.UnLoadComponent(4, 's', 'p')");
    EXPECT_THAT(content.LoadedBundles(), IsEmpty());
}

TEST_F(WindowTest, ANewerManagerReplacesTheOlder) {
    Lua("assert(UIManager.GetEventObj().name == 'Events') newer = GameObject('Newer'):AddComponent(UIManager)");
    Step();
    EXPECT_FALSE(uiRoot);
    Lua("assert(UIManager.instance == newer and UIManager.GetEventObj() == nil)");
}

TEST_F(WindowTest, OnlyATabletGetsItsSidesMasked) {
    // At 270 dots per inch the 1080 wide screen measures 1080 / 270 = 4 inches. A limit of 4.01 is
    // not reached and adds nothing; a limit of 4 is met exactly and brings in the masks.
    Settings::Set("device.dpi", 270);
    Lua("UIManager.InitPadAutoAspectRatioAdapt(uiRoot, 4.01) assert(uiRoot.transform.childCount == 0)");
    Lua("UIManager.InitPadAutoAspectRatioAdapt(uiRoot, 4)");
    Step();
    // The root spans -540 to 540. Left runs from -1080 to 0, centred on the root's left edge, and
    // Right starts at 0.
    Lua(R"(
        local corners = function(path) return UIManager.Kiln_GetUIWorldCorner(uiRoot:FindDirect(path)) end
        assert(corners('') == Vector4(-540, -960, 540, 960) and uiRoot:FindDirect('Edges(Clone)').layer == uiRoot.layer)
        assert(corners('Edges(Clone)/Left') == Vector4(-1080, -960, 0, 960) and corners('Edges(Clone)/Right').x == 0)
    )");
    EXPECT_TRUE(Screen::AllowedRotations().portraitUpsideDown);
    // A dpi of 0 gives no usable width in inches, and the device then counts as a pad even against
    // 99.
    Settings::Set("device.dpi", 0);
    EXPECT_TRUE(UIManager::CheckDeviceIsPad(99));
}

}  // namespace
}  // namespace zib
