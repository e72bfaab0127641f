/*
 * Pins how scripts look up objects and components, and what each family of lookups says when it
 * finds nothing. The fixture's window holds two objects named Title, one inactive below Bar and
 * one directly below the window, so that search order and inactive objects both matter. The
 * wording of the messages is part of what is checked.
 */
#include "support/ui/ui.h"

namespace zib {
namespace {

using namespace kiln;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class LookupTest : public test::UiTest {
protected:
    void SetUp() override {
        // Only the Title below Bar has a text and an animator. The one directly below the window
        // is bare and serves as the miss.
        Show(R"({"name": "Shop", "rect": {}, "components": [{"type": "UIReference", "objList": ["#Bar/Title", "#Bar"]}],
            "children": [{"name": "Bar", "rect": {"sizeDelta": [30, 20]}, "children": [
                {"name": "Title", "active": false, "rect": {}, "components": [{"type": "UIText"}, {"type": "Animator"}]}]},
                {"name": "Title", "rect": {}}]})");
        // FindRef counts from 1 as Lua does, so 2 is Bar and 1 is Bar/Title.
        Lua("UI = UIManager bar, title = window:FindRef(2), window:FindRef(1)");
    }
};

TEST_F(LookupTest, ObjectsAndComponentsAreFoundByPathNameAndClass) {
    // The animator lookup among children takes a path but finds the animator whatever it says. The
    // search by name goes depth first, so it meets Bar/Title before the other Title.
    // Kiln_TryFindUGUIGameObject returns the object and then a flag, hence select(2). GetAllTrans
    // leaves out the window itself but includes inactive objects: Bar, Bar/Title, Title.
    Lua(R"(
        local label = title:GetComponent(Text)
        assert(UI.Kiln_GetUGUIText(window, 'Bar/Title') == label and window:GetUGUIText('Bar/Title') == label)
        assert(UI.Kiln_GetUGUIText(title) == label and title:GetUGUIGraphic() == label and bar:UIGraphic('Title') == label)
        assert(UI.Kiln_GetUGUIAnimatorInChildren(window, 'any path') == title:GetAnimator() and title:GetAnimator())
        assert(UI.Kiln_FindUGUIGameObject(window.transform, 'Bar') == bar and UI.Kiln_GetParentGameObject(title) == bar)
        assert(UI.Kiln_FindGameObjectInChildrenByName(window, 'Title') == title)
        assert(select(2, UI.Kiln_TryFindUGUIGameObject(bar, 'Title')) and not select(2, UI.Kiln_TryFindUGUIGameObject(nil, '')))
        assert(UI.Kiln_GetUGUICanvasInParent(bar).gameObject == uiRoot and title:GetRootGo().name == 'UIManager')
        assert(UI.Kiln_GetUGUIRectTransformSize(window, 'Bar') == Vector3(30, 20, 0) and bar:GetUIRectSize() == Vector2(30, 20))
        assert(bar:GetGameObjectPath() == '/UIManager/Root/Shop/Bar' and title:GetGameObjectPath(window) == '/Bar/Title')

        local all = {}
        UI.GetAllTrans(all, window.transform)
        assert(#all == 3 and all[2] == title.transform and #window:GetComponent(UIReference):GetObjList() == 2)
    )");
}

TEST_F(LookupTest, EachFamilyReportsAMissInItsOwnWords) {
    // A null message means the miss must be silent. The trailing false silences a path that is not
    // found, but not an object that is nil. The method forms have texts of their own, and
    // window:GetUGUIText stays silent when the object exists without a text, where
    // Kiln_GetUGUIText logs. FindRef(0) reports -1 because the index is shifted to count from 0.
    const std::pair<const char*, const char*> rows[] = {
        {"UI.Kiln_GetUGUIText(window, 'No')",
         "[Tween] go.name: Shop sub transform in _Kiln_GetUGUIElement is null, please check your ugui in path: No, "
         "trace: stack"},
        {"UI.Kiln_GetUGUIText(window, 'Bar')",
         "!!! _Kiln_GetUGUIElement go: Shop (GameObject), path: Bar, type: Text not found"},
        {"UI.Kiln_GetPlayerView(nil, 'No', false)",
         "[Tween] GameObject in _Kiln_GetUGUIElement<PlayerView> is null, please check!,path: No"},
        {"UI.Kiln_GetUGUIText(window, 'No', false)", nullptr},
        {"UI.Kiln_GetUGUIText(window, '')", nullptr},
        {"UI.Kiln_GetUGUIAnimatorInChildren(window:FindDirect('Title'))",
         "[Tween] Title sub transform in _Kiln_GetUGUIElementInChildren is null, please check,Animator"},
        {"UI.Kiln_FindUGUIGameObject(window, 'No')", "[Tween] Shopno this sub transform, path:No, trace: "},
        {"UI.Kiln_GetParentGameObject(bar.transform)",
         "[Tween] Kiln_GetParentGameObject obj is null or cant as a gameObject"},
        {"window:GetUGUIText('No')", "go.name: Shop sub transform in _Kiln_GetUGUIElement is null"},
        {"window:GetUGUIText('Bar')", nullptr},
        {"window:UIGraphic('No')", "Cannot find UIComponent [Graphic] \r\n"},
        {"window:GetAnimation('No')", nullptr},
        {"window:GetSkeletonGraphic('No')", "Shopno this sub transform, path:No"},
        {"window:FindRef(0)", "index out of range:except min index:0 max index:1, but get -1"},
        {"bar:FindRef(1)", nullptr},
    };
    for (const auto& [call, message] : rows) {
        SCOPED_TRACE(call);
        EXPECT_TRUE(Lua(Format("return {0}", call)).IsNil());
        if (message) EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith(message)));
        // For silent rows this is the real check; for the others it shows that nothing was logged
        // after the expected message.
        EXPECT_THAT(TakeErrors(), IsEmpty());
    }
    // A flag of the wrong type is an error raised in the script, not a logged miss.
    EXPECT_NE(LuaError("UI.Kiln_GetUGUIText(window, 'No', 'not a flag')"), "");
}

}  // namespace
}  // namespace zib
