#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "support/core/core.h"

namespace zib {
namespace {

using namespace kiln;
using testing::ElementsAre;
using testing::SizeIs;

class SceneExtensions : public test::CoreTest {
protected:
    SceneExtensions() {
        SetGlobal("root", Spawn(R"({"name": "Root", "transform": {"localPosition": [10, 0, 0], "localScale": [2, 2, 2]},
            "components": [{"type": "Animator"}],
            "children": [
                {"name": "Card", "rect": {"sizeDelta": [40, 100]}, "children": [{"name": "Pip"}]},
                {"name": "Hidden", "active": false, "components": [{"type": "Animator"}],
                 "children": [{"name": "Inner"}]}]})"));
        Lua(R"(
            card, hidden = root.transform:FindDirect("Card"), root.transform:FindDirect("Hidden")
            function expect(expected, ...)
                local numbers = {...}
                for i, number in ipairs(numbers) do numbers[i] = ("%g"):format(math.floor(number * 100 + 0.5) / 100) end
                local actual = table.concat(numbers, " ")
                if actual ~= expected then error(actual .. " is not " .. expected, 2) end
            end
        )");
    }
};

TEST_F(SceneExtensions, PlaceObjectsWithPlainNumbers) {
    Lua(R"(
        card:SetPosXYZ(12, 4, 6)    expect("1 2 3", card:GetLocalPosXYZ())
        card:SetPosY(8)             expect("1 4 3", card:GetLocalPosXYZ())
        card:SetLocalPosZ(0)        expect("12 8 0", card:GetPosXYZ())
        card.transform:SetPositionX(16)
        expect("10 5", card:Distance(root), card:DistancePos(16, 4, 3))
        root:SetChildLocalScaleXYZ("Card/Pip", 1, 2, 3)
        expect("1 2 3", root.transform:FindDirect("Card/Pip"):GetLocalScaleXYZ())
        assert(not pcall(root.SetChildPosXYZ, root, "Nobody", 0, 0, 0))

        root:SetLocalRotXYZW(0, 0, 0.5 ^ 0.5, 0.5 ^ 0.5)
        expect("2 6 0", card:GetPosXYZ())
        expect("100", card:GetHeight(0))
        root.transform:SetLocalRotationY(180)
        expect("4 8 0", card:GetPosXYZ())
        root:ResetTransform()
        expect("3 4 0", card:GetPosXYZ())
    )");
}

TEST_F(SceneExtensions, ShapeRectangles) {
    Lua(R"(
        card:SetAnchoredPosXY(1, 2) card:SetAnchoredPosY(10)  expect("1 10", card:GetAnchoredPosXY())
        card:SetWidth(50)                                     expect("50 100", card:GetSizeDelta())
        card:SetTop(80)
        expect("80 120 20", card.transform.offsetMax.y, card:GetHeight(0), card:GetAnchoredPosY())
        assert(not pcall(root.SetWidth, root, 1) and SceneObjectExt.GetHeight(nil, 5) == 0)
    )");
}

TEST_F(SceneExtensions, WalkAndSearchTheHierarchy) {
    Lua(R"(
        local seen = ""
        root:ForEachChild(function(child, number) seen = seen .. number .. child.name end)
        assert(seen == "1Card2Hidden" and root:GetParent() == nil and card:GetParent() == root)

        local inner, animator = hidden.transform:FindDirect("Inner"), hidden:GetComponent(Animator)
        assert(inner:GetNearestCompInParent(Animator, true) == animator)
        assert(inner:GetNearestCompInParent(KeyInfo, true) == nil)
        assert(root.transform:GetComponentAtPath(Animator, nil) == animator)
        assert(root.transform:GetComponentAtPath(Animator, "Nobody") == nil)
        root:DisableAllAnimator()
        assert(animator.enabled and not root:GetComponent(Animator).enabled)

        for _ = 1, 6 do card:AddComponent(KeyInfo) end
        assert(#{card:GetMultiComponents(KeyInfo)} == 5 and select(2, root:GetMultiComponents(Animator)) == nil)
        root:SetLayer(LayerDefine.UIFX)
        assert(inner.layer == 6)

        -- Children that leave during the walk shorten it.
        local visits = 0
        root:ForeachChild(function() visits = visits + 1 root.transform:DestroyChildren() end)
        assert(visits == 1 and not card:ObjIsNull())
    )");
    Step();
    Lua("assert(card:ObjIsNull() and Utilities.IsNull(hidden) and not Extensions.IsKilnObjectValid(card))");
    Lua("assert(Extensions.IsKilnObjectValid(root) and not Extensions.IsKilnObjectValid(DeviceCustom.Instance))");
    EXPECT_THAT(TakeErrors(), ElementsAre("[BindPropDrawer]GetNearestCompInParent Fail, T=KeyInfo, GO=Inner",
                                          "Component more than 5"));
}

TEST_F(SceneExtensions, RememberTheLatestRequestOfEachKind) {
    Lua(R"(
        assert(Extensions.GetKeyInfo(card, KeyInfoType.Sprite) == "" and Extensions.GetKeyInfo(nil, 0) == nil)
        assert(Extensions.SetKeyInfo(card, "", KeyInfoType.Sprite) == nil)
        local info = Extensions.SetKeyInfo(card, "old.png", KeyInfoType.Sprite)
        Extensions.SetKeyInfo(info, "font.ttf", KeyInfoType.Font)
        assert(Extensions.SetKeyInfo(card, "new.png", KeyInfoType.Sprite) == info)
        assert(info:GetKeyValue(KeyInfoType.Sprite) == "new.png" and card:GetKeyInfo(KeyInfoType.Font) == "font.ttf")
        assert(not pcall(Extensions.GetKeyInfo, card.transform, 0) and not pcall(info.GetKeyValue, info, 5))
    )");
}

TEST_F(SceneExtensions, ARenderQueueReordersOnlyThatTree) {
    const auto camera = GameObject::Create()->AddComponent<Camera>();
    const auto raised = Spawn(R"({"children": [{"components": [{"type": "MeshRenderer"}]}]})");
    const auto other = GameObject::Create()->AddComponent<MeshRenderer>();
    SetGlobal("raised", raised);
    Lua("raised:SetGoRenderQueue(3001) Extensions.SetRenderQueueRecursively(nil, 1)");

    DrawList list;
    list.Collect(camera.Get());
    ASSERT_THAT(list.Draws(), SizeIs(2));
    EXPECT_EQ(list.Draws()[0].material, other->SharedMaterial());
    EXPECT_EQ(list.Draws()[1].material->RenderQueue(), 3001);
}

}  // namespace
}  // namespace zib
