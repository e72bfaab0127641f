/*
 * Exercises the UIManager helpers that change, measure, place and capture UI graphics. The fixture
 * shows one window and keeps its parts in Lua globals, which every test here uses. Most checks are
 * asserts inside Lua chunks, while logged errors, the clipboard and uploaded files are read back
 * in C++. Some chunks depend on state left by the lines before them, so their order matters.
 */
#include "core/slots.h"
#include "platform/device/window.h"
#include "platform/render/camera.h"
#include "support/pixels/pixels.h"
#include "support/ui/ui.h"

namespace zib {
namespace {

using namespace kiln;
using testing::ElementsAre;
using testing::EndsWith;

class GraphicLibraryTest : public zib::test::UiTest {
protected:
    void SetUp() override {
        // Label carries both a Shadow and an Outline, so a call meant for shadows has two
        // components to reach. Hidden is inactive and shows which calls over the hierarchy leave
        // inactive objects alone.
        Show(R"({"rect": {}, "components": [{"type": "Image"}, {"type": "Toggle"}], "children": [
            {"name": "Label", "rect": {"sizeDelta": [100, 30]},
             "components": [{"type": "UIText", "fontSize": 20}, {"type": "Shadow"}, {"type": "Outline"}]},
            {"name": "Hidden", "active": false, "rect": {}, "components": [{"type": "Image"}, {"type": "Shadow"}]}]})");
        // These are globals because each test's own chunks need them, and locals would end with
        // this chunk.
        Lua("UI, image, label = UIManager, window:GetUGUIImage(), window:GetUGUIText('Label') go = label.gameObject");
    }
};

TEST_F(GraphicLibraryTest, TheSettersReachTheirComponents) {
    // Setting alpha keeps the red, and the eight-digit colour 00FF0000 is green with alpha 0.
    // Hidden keeps its shadow and raycast target, since it is inactive. Grey is written to the
    // image's own material, and the shared default must stay at 0. The toggle goes to true
    // silently and to false with notice, so only false is heard. Of the three targets passed to
    // Kiln_SafeSetActive, only the label has an object to switch off.
    Lua(R"(
        UI.Kiln_UGUIModifyTextColor(go.transform, '#FF0000')
        UI.Kiln_UGUISetGraphicAlpha(label, 0.5)
        UI.Kiln_UGUIModifyImageColor(window, 'blue')
        assert(label.color == Color(1, 0, 0, 0.5) and image.color == UI.ParseHtmlString('0000FF'))
        window:UISetHexColor('Label', '00FF0000')
        assert(label.color == Color(0, 1, 0, 0))

        UI.Kiln_UGUIModifyTextFontStyle(go, false, true)
        UI.Kiln_UGUIModifyShadowDistance(go, 3, 4)
        UI.Kiln_ClearAllShadow(window)
        UI.Kiln_SetRaycastTargrtHierarchy(window, false)
        local outline = go:GetComponent(Outline)
        assert(label.fontStyle == FontStyle.Italic and outline.effectDistance == Vector2(3, 4) and not outline.enabled)
        assert(UI.Kiln_GetUGUIShadow(window, 'Hidden').enabled and window:UIGraphic('Hidden').raycastTarget and not label.raycastTarget)

        local default, own = image.material, Material(image.material.shader)
        image.material = own
        UI.Kiln_UGUISetImageSpriteGrey(image, true)
        UI.Kiln_UGUIImageClearMaterial(window)
        assert(own:GetInt('_IsGray') == 1 and image.material == default and default:GetInt('_IsGray') == 0)

        local toggle = window:GetUGUIToggle()
        UIEvent.ToggleOnValueChanged(toggle, Note)
        UI.Kiln_SetUGUIToggleValue(toggle, true, false)
        UI.Kiln_SetUGUIToggleValue(toggle, false, true)
        for _, target in ipairs{label, 'no object', own} do UI.Kiln_SafeSetActive(target, false) end
        assert(Heard() == 'false' and not go.activeSelf)
        UI.Kiln_SystemCopy('code')
        UI.Kiln_SystemCopy('')
    )");
    // The second copy call leaves in place what the first one put on the clipboard.
    EXPECT_EQ(Clipboard::Text(), "code");
}

TEST_F(GraphicLibraryTest, AWrongTargetOrColourIsLoggedAndChangesNothing) {
    // The first row fails for want of a leading #, which Kiln_UGUIModifyTextColor insists on,
    // while UISetHexColor takes bare digits.
    const std::pair<const char*, const char*> rows[] = {
        {"UI.Kiln_UGUIModifyTextColor(label, 'FF0000')", "TryParseHtmlString failed!!!!FF0000"},
        {"UI.Kiln_UGUIModifyTextColor(window, '#FF0000')", "no text component!!!"},
        {"UI.Kiln_UGUIModifyImageColor(window)", "Kiln_UGUIModifyImageColor colStr is null!"},
        {"UI.Kiln_UGUISetGraphicAlpha(go, 0)", "Kiln_UGUISetGraphicAlpha: Can't find Graphic"},
        {"UI.Kiln_UGUISetRaycasterEnable(uiRoot, false)", "Kiln_UGUISetRaycasterEnable: Can't find GraphicRaycaster"},
        {"UI.Kiln_UGUIModifyShadowColor(nil, label.color)",
         "GameObject in Kiln_UGUIModifyShadowColor is null, please check!"},
        {"UI.SplitTextToLines(window, 'a')", "GameObj can't find text comp!!!"},
        {"UIManagerHelper.UISetText(nil, 'a')", "UISetText text obj is null!"},
        {"UI.NormalizeRectTransform2(GameObject('Plain'))", "recttransfomr is null"},
        {"UI.Kiln_SetLocalScale(nil, 1, 1, 1)", "obj is null"},
    };
    Lua("before = label.color");
    for (const auto& [call, message] : rows) {
        Lua(call);
        // Taking the errors empties the list, so each row answers for exactly one message of its
        // own.
        EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith(message)));
    }
    Lua("assert(label.color == before)");
}

TEST_F(GraphicLibraryTest, TextIsMeasuredAndSplitIntoBoxfulsOfWholeCharacters) {
    const auto split = [&](std::string_view text) {
        // The text stays behind as a global, and the measuring chunk below reads the value set by
        // the last split before it.
        SetGlobal("text", text);
        return Lua("return UI.SplitTextToLines(go, text)").ToString();
    };
    EXPECT_EQ(split(""), "[]");
    EXPECT_EQ(split("a\"b"), R"([["a"b"]])");
    // At font size 20 a full-width character takes 20, so five fill the 100 wide box, and its
    // height of 30 holds one line. Twelve characters therefore split into 5, 5 and 2.
    EXPECT_EQ(split("一二三四五六七八九十百千"), R"([["一二三四五"],["六七八九十"],["百千"]])");
    // Unwrapped, the twelve characters measure 12 * 20 = 240. At a width of 100 they need three
    // lines, hence a height ratio near 3. The box is then made 2 high, too low for a line, so the
    // split that follows yields nothing.
    Lua(R"(
        local line = UI.Kiln_GetTextPreferredSize(label, text, 0)
        local box = UI.Kiln_GetTextPreferredSize(label, text, 100)
        assert(line.x == 240 and box.x == 100 and math.abs(box.y / line.y - 3) < 0.2)
        go.transform.sizeDelta = Vector2(100, 2)
    )");
    EXPECT_EQ(split("too low"), "[]");
}

TEST_F(GraphicLibraryTest, AScreenshotShowsTheCaptureCameraAndIsUploadedOnRequest) {
    // Without a capture camera the call raises a Lua error, so this must come before the camera is
    // set.
    EXPECT_NE(LuaError("UI.DoScreenShot(true, 8, 4)"), "");
    const auto camera =
        Spawn(R"({"components": [{"type": "Camera", "backgroundColor": "#FF0000"}]})")->GetComponent<Camera>();
    UIManager::SetCaptureCamera(camera);
    std::vector<Ref<Texture2D>> uploads;
    Slots::UploadFile.Fill([&](const std::string& bytes, ZephFileType type) {
        // The hex escape ends before the P, which is no hex digit, so the literal is the byte 0x89
        // followed by PNG.
        EXPECT_TRUE(type == ZephFileType::JPG && bytes.starts_with("\x89PNG"));
        uploads.push_back(Texture2D::Decode(bytes, "upload"));
    });
    Lua("UI.DoScreenShot(false, 2, 2) UI.DoScreenShot(true, 8, 4)");
    // Only the second call asks for an upload. The assertion stops the test here because the next
    // lines index the list.
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0]->Size(), Vector2(8, 4));
    // Pixel 7, 3 is the far corner of an 8 by 4 image, so the background has to fill the whole
    // picture.
    EXPECT_THAT(uploads[0]->GetPixel32(7, 3), kiln::test::IsColor(kiln::test::kRed));
    // Capturing borrows the camera's target texture and must give it back, or the camera would go
    // on drawing off screen.
    EXPECT_TRUE(camera->targetTexture.IsNull());
}

TEST_F(GraphicLibraryTest, ObjectsArePlacedAndPositionsConverted) {
    SetGlobal("eye", Spawn(R"({"transform": {"localPosition": [0, 0, -10]},
        "components": [{"type": "Camera", "orthographic": false}]})"));
    // Parenting resets the scale of 2 and stretches plain over the label: 100 by 30 around 540,
    // 960. Turned 45 + 45 = 90 degrees, its x axis points up, so a point 10 above the centre
    // becomes local x 10. The camera at z -10 sees the point 2, 4 at depth 20; the label's plane
    // lies at depth 10, so the ray crosses it at 1, 2. Once the label is behind the camera the
    // answer is nil. Only plain has a BezierMove, so one move is heard.
    Lua(R"(
        local plain = GameObject('Plain')
        UI.Kiln_SetLocalScale(plain, 2, 2, 2)
        UI.Kiln_SetParentRectTransform(plain, go)
        assert(UI.Kiln_GetUIWorldCorner(plain) == Vector4(490, 945, 590, 975))
        UI.Kiln_SetLocalEulerAngles(plain, 0, 0, 45)
        UI.Kiln_UGUIRotate(plain.transform, Vector3(0, 0, 45))
        assert((UI.Kiln_SwitchWorldToLocalPos(plain, Vector3(540, 970, 0)) - Vector3(10, 0, 0)).magnitude < 0.01)

        UI.SetMainCamera(eye:GetComponent(Camera))
        assert((UI.WorldToUILocalPosition(go.transform, Vector3(2, 4, 10)) - Vector2(1 - 540, 2 - 960)).magnitude < 0.01)
        UI.Kiln_SetLocalPosition(go, 0, 0, -20)
        assert(UI.WorldToUILocalPosition(go.transform, Vector3(2, 4, 10)) == nil)

        plain:AddComponent(BezierMove)
        for _, object in ipairs{go, plain} do UI.Kiln_DoBezierMove(object, Vector3(1, 0, 0), Vector3(2, 0, 0), 300) end
        assert(Heard() == '(1, 0, 0):(2, 0, 0):300:false')
    )");
}

TEST_F(GraphicLibraryTest, LayoutIsRebuiltAtOnceAndAScrollViewJumpsAlongOneAxis) {
    Show(R"({"rect": {}, "components": [{"type": "ScrollRect", "content": "#Row"}], "children": [
        {"name": "Row", "rect": {"sizeDelta": [300, 300]}, "components": [{"type": "HorizontalLayoutGroup"}]}]})");
    // The row is 300 wide in a view of 100, so it can shift 100 either way from the centre.
    // Position 1 shows its right end at x -100; with horizontal scrolling off, position 0 moves y
    // instead. The final assert has no step before it, because the rebuild must set the child's
    // anchors within the call.
    Lua(R"(
        local row, scroll = window:FindDirect('Row'), window:GetUGUIScrollRect()
        UI.Kiln_SetScrollNormalizedPosition(window, 1)
        assert(row.transform.anchoredPosition == Vector2(-100, 0))
        scroll.horizontal = false
        UI.Kiln_SetScrollNormalizedPosition(window, 0)
        assert(row.transform.anchoredPosition == Vector2(-100, 100))

        UI.Kiln_SetParentTransform(go, row)
        UI.Kiln_RecaculHorizontalLayout(row)
        assert(go.transform.anchorMin == Vector2(0, 1))
    )");
}

}  // namespace
}  // namespace zib
